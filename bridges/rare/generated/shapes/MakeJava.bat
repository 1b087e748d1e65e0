REM Use this file to compile the generated Java classes
CD /D C:\brivel-rare
javac -classpath C:\brvkit\brivel18.jar;C:\brvkit\brivelMsXmlLib.jar;. -d . rare/shapes/*.java
pause