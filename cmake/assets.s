    .section .rodata
    .global zelkAssets
    .balign 16
zelkAssets:
    .incbin "assets.rcc"
    .section .note.GNU-stack, "", %progbits
