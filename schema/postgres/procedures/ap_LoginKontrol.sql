-- PARAMS: GIRISKODU text, PASS text, TERMINALNO bigint, ISPLASIYER integer, ISKONTROL integer
-- SONUC: 0 success, 2 a definitions problem (terminal number outside 1..5, account
-- switched off), 7 wrong password. The digests stay on the server: af_LoginKontrol
-- compares them with the owner's rights and answers an unknown code exactly like a wrong
-- password. A success opens the user's session on the server; OTURUM is its token, which
-- the workstation binds its connections to.
SELECT SONUC, CARIDURUM, NETSISADI, NETSISFIFRE, KULLANICITIPI, PLSKISIT, PLSKODU, OTURUM
FROM af_LoginKontrol(:GIRISKODU, :PASS, :TERMINALNO, :ISPLASIYER)
