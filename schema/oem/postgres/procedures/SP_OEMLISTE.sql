-- PARAMS: ACIKLAMA text, OEM text
-- The numbers holding the text, as a number (blanks, dots and dashes ignored) or in the
-- name, of one vehicle make or of every make when OEM is empty. At most five hundred rows:
-- a text that finds more than anyone reads is narrowed by more of the number.
SELECT oem, oem_kodu, oem_adi, oem_fiat, OEM_BIRIM AS "OEM_BIRIM", OEM_TARIH AS "OEM_TARIH"
FROM tb_oem
WHERE (COALESCE(:OEM, '') = '' OR oem = :OEM)
  AND (strpos(oem_arama, upper(replace(replace(replace(:ACIKLAMA, ' ', ''), '.', ''), '-', ''))) > 0
       OR strpos(upper(oem_adi), upper(btrim(:ACIKLAMA))) > 0)
ORDER BY oem, oem_kodu
LIMIT 500
