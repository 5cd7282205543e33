-- PARAMS:
-- The pictures of the top banner of the search page that are switched on; the program rotates them in
-- the order of INCKEYNO.
SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
FROM tb_banner
WHERE YERI = 'U' AND AKTIF = 'E'
ORDER BY INCKEYNO
