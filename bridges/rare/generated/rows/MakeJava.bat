REM Use this file to compile the generated Java classes
CD /D C:\brivel-rows
javac -classpath C:\brvkit\brivel18.jar;. -d . rare/rows/*.java
pause