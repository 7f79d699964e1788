-- Storing an entry note: the sequence of the notes' passwords and the return bulletin's situation
-- its closed note marks.
CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_senha_nota;
ALTER TABLE tulva_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS situacao varchar(1);

-- What the save checks read: the category's flags, the partners' situations, the states' SEFAZ
-- codes, the rural properties' and cattle farmers' documents, the receptions of a note.
ALTER TABLE tulva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS exige_ordem_compra_animais numeric(1),
  ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1),
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1),
  ADD COLUMN IF NOT EXISTS solicita_numero_recepcao numeric(1),
  ADD COLUMN IF NOT EXISTS validar_emissao_ordem_compra numeric(1),
  ADD COLUMN IF NOT EXISTS possui_recepcao_fisica numeric(1),
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural numeric(1);
ALTER TABLE tulva_mat.nota_entrada ADD COLUMN IF NOT EXISTS importacao_telvarro_api numeric;
ALTER TABLE tulva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);
ALTER TABLE tulva_mat.estado ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric;
ALTER TABLE tulva_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj_propriedade varchar(20),
  ADD COLUMN IF NOT EXISTS id_pecuarista numeric;
ALTER TABLE tulva_ven.entidade ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(20);
ALTER TABLE tulva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS id_entidade numeric;
ALTER TABLE tulva_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1) DEFAULT 1;
ALTER TABLE tulva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS eletronico numeric(1);
ALTER TABLE tulva_mat.ordem_compra ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
-- A company's notes by number: the duplicate check of every save and the complement chain's
-- walk find the notes of one number without reading the company's others.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_numero ON tulva_mat.nota_entrada (codigo_empresa, nota_entrada);
-- A fiscal stamp belongs to the supplier that prints it.
ALTER TABLE tulva_fis.controle_timbrado ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

-- The numbers of the entry notes the company issues itself: "NE" and a return's "DS" are NF-e of
-- the company's series, numbered with its outgoing notes ("NS"), and a producer's entry note
-- ("NEP") with its producer notes ("NSP"), so no number is given twice in one series. The counter
-- row is taken under its lock inside the caller's transaction: a save that rolls back gives its
-- number back.
CREATE OR REPLACE FUNCTION tulva_mat.gerar_numero_nfe(p_empresa numeric, p_tipo text)
RETURNS numeric LANGUAGE sql AS $$
  SELECT tulva_mat.gerar_numero_nfe(p_empresa, x.tipo,
           CASE WHEN x.tipo = 'NFS' THEN p.serie_nfse ELSE p.serie END,
           CASE WHEN x.tipo = 'NFS' THEN p.especie_nfse ELSE p.especie END)
    FROM (SELECT CASE upper(p_tipo) WHEN 'NE' THEN 'NS' WHEN 'DS' THEN 'NS' WHEN 'NEP' THEN 'NSP' ELSE upper(p_tipo) END AS tipo) x
    LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = p_empresa
$$;

-- A tax line's observation also by tax treatment and, when given, by company.
ALTER TABLE tulva_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
