-- Carriers: the entities that carry goods, with what the fiscal texts print of them (name, CNPJ,
-- state registration, address, the vehicle's plate); GERAR_CONHECIMENTO_TRANSPORTE 1 marks those
-- that issue CT-e themselves (the CT-e emitters). One definition for every reader of carriers.
CREATE TABLE tulva_ven.transportadora (
  sequencial_transportadora     numeric PRIMARY KEY,
  id_entidade                   numeric,
  razao_social                  varchar(60),
  cgc                           varchar(20),
  inscricao_estadual            varchar(20),
  endereco                      varchar(60),
  numero                        varchar(10),
  cidade                        varchar(60),
  uf                            varchar(2),
  placa_veiculo                 varchar(10),
  uf_placa                      varchar(2),
  gerar_conhecimento_transporte numeric(1)
);
CREATE INDEX transportadora_entidade ON tulva_ven.transportadora (id_entidade);
-- An entity's code as users type it, and its CPF or CNPJ.
ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
  ADD COLUMN IF NOT EXISTS cpf_cnpj        varchar(20);
