-- PARAMS: MARKA
-- The models of one vehicle make, in alphabetical order.
SELECT MODEL FROM TB_ARAC WHERE MARKA = :MARKA ORDER BY af_AramaNormal(MODEL), MODEL
