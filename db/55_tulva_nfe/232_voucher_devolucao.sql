-- The credit voucher of a goods return: the customer's choice on the occurrence bulletin
-- (OPCAO_DEVOLUCAO "C" a credit voucher) and whether the entry note's voucher was spent.
ALTER TABLE tulva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS opcao_devolucao varchar(1);
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS voucher_utilizado numeric(1) DEFAULT 0;
