-- What the CT-e's text reads beyond the CT-e's own columns: the parties' data as a CT-e names
-- them (the entities with their municipality, country, billing e-mail and whether they pay ICMS),
-- each state's time-zone text, the responsible technician of the company, the measure type of each
-- cargo unit, and what a receivable title received.
ALTER TABLE tulva_ven.entidade
  ADD COLUMN IF NOT EXISTS complemento           varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_pais           numeric,
  ADD COLUMN IF NOT EXISTS codigo_municipio_ibge numeric(7),
  ADD COLUMN IF NOT EXISTS nao_contribuinte_icms numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS regime_tributario     numeric(1);

-- The state's offset from UTC as the CT-e writes it ("-03:00").
ALTER TABLE tulva_mat.estado ADD COLUMN IF NOT EXISTS fuso varchar(6);

-- One party of a CT-e: CNPJ for a firm (TIPO_ENTIDADE "J"), CPF for a person, digits only.
CREATE VIEW tulva_fis.v_cte_entidade AS
SELECT e.id_entidade,
       CASE WHEN e.tipo_entidade = 'J' THEN regexp_replace(e.cpf_cnpj, '\D', '', 'g') END AS cnpj,
       CASE WHEN e.tipo_entidade = 'F' THEN regexp_replace(e.cpf_cnpj, '\D', '', 'g') END AS cpf,
       e.rg_inscricao AS ie, e.nome, e.fantasia, regexp_replace(e.fone, '\D', '', 'g') AS fone,
       e.endereco, e.numero, e.complemento, e.bairro, e.codigo_municipio_ibge AS cmun, e.cidade AS xmun,
       regexp_replace(e.cep, '\D', '', 'g') AS cep, e.uf, coalesce(p.codigo_bacen, 1058) AS cpais,
       coalesce(p.descricao, 'BRASIL') AS xpais,
       (SELECT min(m.email) FROM tulva_ven.entidade_email m
         WHERE m.id_entidade = e.id_entidade AND m.tipo_mail = 'FA') AS email,
       coalesce(e.nao_contribuinte_icms, 0) AS nao_contribuinte_icms, e.regime_tributario
  FROM tulva_ven.entidade e
  LEFT JOIN tulva_fin.pais p ON p.codigo_pais = e.codigo_pais;

-- One row per CT-e: its own columns with the access key, the issue date as the layout writes it
-- and the time-zone text of the emitter's state, the start, end and sending municipalities.
CREATE VIEW tulva_fis.v_cte AS
SELECT c.*,
       to_char(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') AS dh_emissao,
       coalesce(uf.fuso, '-03:00') AS fuso_emitente,
       substr(c.chave_acesso, 1, 2) AS codigo_uf,
       substr(c.chave_acesso, 44, 1) AS digito_verificador,
       ci.codigo_municipio_ibge AS cmun_ini, ci.descricao AS xmun_ini, ci.uf AS uf_ini,
       cf.codigo_municipio_ibge AS cmun_fim, cf.descricao AS xmun_fim, cf.uf AS uf_fim,
       ce.codigo_municipio_ibge AS cmun_env, ce.descricao AS xmun_env, ce.uf AS uf_env
  FROM tulva_fis.cte c
  LEFT JOIN tulva_ven.entidade em ON em.id_entidade = c.id_entidade_emit
  LEFT JOIN tulva_mat.estado uf ON uf.uf = em.uf
  LEFT JOIN tulva_fin.cidade ci ON ci.codigo_cidade = c.codigo_cidade_inicio
  LEFT JOIN tulva_fin.cidade cf ON cf.codigo_cidade = c.codigo_cidade_fim
  LEFT JOIN tulva_fin.cidade ce ON ce.codigo_cidade = c.codigo_cidade_envio;

-- The layout's measure type of each cargo unit code.
CREATE VIEW tulva_fis.v_cte_tipo_medida AS
SELECT * FROM (VALUES ('00', 'M3'), ('01', 'KG'), ('02', 'TON'), ('03', 'UNIDADE'), ('04', 'LITROS'),
                      ('05', 'MMBTU')) AS t (codigo_unidade, tipo_medida);

-- Everything a receivable title received, of every kind.
CREATE FUNCTION tulva_fin_pkg_titulo_receber.valor_recebido_todos(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT tulva_fin_pkg_titulo_receber.valor_recebido(p_titulo, NULL)
$$;

-- The company's responsible technician as the CT-e names it.
ALTER TABLE tulva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);
