REM Use this file to build the Jar file JRareShapes.jar
CD /D C:\brivel-rare
jar cvf JRareShapes.jar rare/shapes/*.class
pause