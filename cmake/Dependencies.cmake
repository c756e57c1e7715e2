# Every third-party library comes from a Debian package (scripts/deps installs them).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(nlohmann_json 3.10 REQUIRED CONFIG)
find_package(fmt REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf>=2.0.18) # TTF_SetFontSize
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG IMPORTED_TARGET fontconfig)
if(BUGBOUND_TESTS)
  find_package(GTest REQUIRED)
endif()
if(BUGBOUND_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()

# Java, for the host bridge over a real VM and its Java stand-in (optional: without a JDK the game
# has only the C++ stand-in host). Not in sanitizer builds: the VM's own signal handling and the
# sanitizers' do not mix.
set(BUGBOUND_HAVE_JNI OFF)
if(NOT BUGBOUND_SANITIZE)
  find_package(Java 11 COMPONENTS Development)
  if(Java_FOUND AND NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
    # The JDK that javac belongs to (Debian links /usr/bin/javac to it), for jni.h and libjvm.
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} BUGBOUND_JAVAC)
    cmake_path(GET BUGBOUND_JAVAC PARENT_PATH BUGBOUND_JDK_BIN)
    cmake_path(GET BUGBOUND_JDK_BIN PARENT_PATH JAVA_HOME)
  endif()
  find_package(JNI COMPONENTS JVM)
  if(Java_FOUND AND JNI_FOUND)
    set(BUGBOUND_HAVE_JNI ON)
    include(UseJava)
  else()
    message(STATUS "No JDK found: the game is built without the Java VM host (--host jvm)")
  endif()
endif()
