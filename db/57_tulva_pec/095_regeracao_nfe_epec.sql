-- What the EPEC dialog's regeneration of a note reads and calls. The note package's GERAR_NFE
-- and the item package's GERAR_ITEM_NFE are stand-ins that record their calls in
-- PKG_NOTA_FISCAL_CHAMADA (argumento "<key>:<origem>:<flag>") and raise a PKG_NOTA_FISCAL_FALHA
-- row's message (id_nota: the note's sequencial_nota, or the item's id). The item tables of each
-- origin are kept to the keys the regeneration reads; a table defined by its feature first keeps
-- that definition.
CREATE SCHEMA IF NOT EXISTS tulva_nfe_pkg_item_nota;

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem varchar, p_flag numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('gerar_nfe', p_sequencial_nota, p_origem || ':' || p_flag);
END $$;

CREATE PROCEDURE tulva_nfe_pkg_item_nota.gerar_item_nfe(p_item numeric, p_origem varchar, p_flag numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('gerar_item_nfe', p_item, p_origem || ':' || p_flag);
END $$;

CREATE TABLE IF NOT EXISTS tulva_ven.item_saida_produto (id_item_saida_produto numeric PRIMARY KEY);
ALTER TABLE tulva_ven.item_saida_produto ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE TABLE IF NOT EXISTS tulva_mat.item_nota_servico (sequencial_item_nota_servico numeric PRIMARY KEY);
ALTER TABLE tulva_mat.item_nota_servico ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.item_especie_nota (id_item_especie_nota numeric PRIMARY KEY);
ALTER TABLE tulva_pec.item_especie_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.item_descricao_nota (id_item_descricao_nota numeric PRIMARY KEY);
ALTER TABLE tulva_pec.item_descricao_nota ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
-- A customer's return: its notes, and their items.
CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente (id_devolucao_cliente numeric PRIMARY KEY);
ALTER TABLE tulva_ven.devolucao_cliente ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota numeric PRIMARY KEY);
ALTER TABLE tulva_ven.devolucao_cliente_nota ADD COLUMN IF NOT EXISTS id_devolucao_cliente numeric;
CREATE TABLE IF NOT EXISTS tulva_ven.devolucao_cliente_item (id_devolucao_cliente_item numeric PRIMARY KEY);
ALTER TABLE tulva_ven.devolucao_cliente_item ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota numeric;
-- A return of cattle: the return note (its outgoing note), the entries it returns, their items.
CREATE TABLE IF NOT EXISTS tulva_pec.nota_devolucao (id_nota_devolucao numeric PRIMARY KEY);
ALTER TABLE tulva_pec.nota_devolucao ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE TABLE IF NOT EXISTS tulva_mat.entrada_nota_devolucao (id_entrada_nota_devolucao numeric PRIMARY KEY);
ALTER TABLE tulva_mat.entrada_nota_devolucao ADD COLUMN IF NOT EXISTS id_nota_devolucao numeric;
CREATE TABLE IF NOT EXISTS tulva_pec.item_nota_devolucao (id_item_nota_devolucao numeric PRIMARY KEY);
ALTER TABLE tulva_pec.item_nota_devolucao ADD COLUMN IF NOT EXISTS id_entrada_nota_devolucao numeric;
ALTER TABLE tulva_mat.item_entrada ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric;
