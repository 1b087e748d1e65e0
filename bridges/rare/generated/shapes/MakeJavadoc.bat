REM Use this file to generate Javadoc in the "doc" folder
CD /D C:\brivel-rare
if not exist doc md doc
javadoc -classpath C:\brvkit\brivel18.jar;C:\brvkit\brivelMsXmlLib.jar;. -overview overview.html -d doc -link file:///C:\brvkit\doc -link file:///C:\brvkit\doc\msxml rare\shapes\*.java
pause