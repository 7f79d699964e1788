-- What the NFS-e conference report reads beyond the DANFE's: the emitter's municipal registration
-- and e-mail, the outgoing note's service activity code, the note's approximate-tax total
-- (vTotTrib) and each service item's ISSQN and withheld-tax rates.
ALTER TABLE tulva_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS email               varchar(200);

ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);

ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS vtottrib numeric(15,2);

ALTER TABLE tulva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS aliquota_issqn_nfe numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_issqn_nfe    numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_inss      numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_irrf      numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_csll      numeric(7,4);
