# AddressSanitizer and UndefinedBehaviorSanitizer, the latter with the
# float-to-integer casts that GCC's "undefined" leaves out: the audio path
# casts delay positions and indices every sample. Meant for a Debug build
# (tools/setup.sh makes one): without optimisation nothing is inlined but
# what is inlined by force, so the tests also prove that the kernels' AVX2
# copies never call into code built for another target.
if(NIMBREL_SANITIZE)
    set(NIMBREL_SANITIZERS address,undefined,float-cast-overflow)
    add_compile_options(-fsanitize=${NIMBREL_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${NIMBREL_SANITIZERS})
endif()
