-- What the NFS-e's RPS text reads beyond the NF-e's: the recipient's municipal registration and
-- person type on the note, the service item's total (the base of CSLL, IRRF and INSS).
ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
ALTER TABLE tulva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS tipo_dest varchar(1);
ALTER TABLE tulva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
