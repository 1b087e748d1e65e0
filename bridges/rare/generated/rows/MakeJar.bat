REM Use this file to build the Jar file JRareRows.jar
CD /D C:\brivel-rows
jar cvf JRareRows.jar rare/rows/*.class
pause