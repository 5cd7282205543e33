-- PARAMS:
-- The pictures of the footer strip that are switched on; the program rotates them in
-- the order of INCKEYNO.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM tb_banner
WHERE YERI = 'A' AND AKTIF = 'E'
ORDER BY INCKEYNO
