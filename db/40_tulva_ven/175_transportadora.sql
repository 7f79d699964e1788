-- Carriers: the entities that carry goods; GERAR_CONHECIMENTO_TRANSPORTE 1 marks those that
-- issue CT-e themselves (the CT-e emitters). One definition shared by the features that read
-- carriers: the first to land creates it, the others add their columns.
CREATE TABLE IF NOT EXISTS tulva_ven.transportadora (
  id_entidade numeric PRIMARY KEY
);
ALTER TABLE tulva_ven.transportadora ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric(1);
-- An entity's code as users type it, and its CPF or CNPJ.
ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
  ADD COLUMN IF NOT EXISTS cpf_cnpj        varchar(20);
