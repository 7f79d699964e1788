-- The retained ICMS-ST of an entry note item consumed by outgoing notes: the units each outgoing
-- note used and the units still available.
CREATE TABLE tulva_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric PRIMARY KEY,
  sequencial_nota_entrada   numeric,
  codigo_material           numeric,
  sequencial_nota_saida     numeric,
  unidades_utilizadas       numeric(15,4),
  unidades_disponiveis      numeric(15,4)
);
CREATE INDEX ix_controle_icmsst_saida ON tulva_ven.controle_icmsst_retido (sequencial_nota_saida);
CREATE INDEX ix_controle_icmsst_entrada ON tulva_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);
