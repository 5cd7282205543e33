-- PARAMS: CARIKOD, PLASIYERMI, PLASIYERKODU, TERMINALNO, TUMU
-- "Sepet Sil": removes one user's basket, or with TUMU the customer's whole basket. The
-- page has logged the lines it showed before it calls this.
DELETE FROM tb_sepet
WHERE cari_kodu = :CARIKOD
  AND (IFNULL(:TUMU, 0) <> 0
       OR (plasiyermi = IFNULL(:PLASIYERMI, '') AND plasiyer_kodu = IFNULL(:PLASIYERKODU, '')
           AND terminal_no = :TERMINALNO));
