-- The numbering of manual notes: the sales parameters and category columns it reads, the key's
-- sequence, and the NF-e numbers' counter with its function.
ALTER TABLE tulva_ven.parametros
  ADD COLUMN IF NOT EXISTS especie varchar(10),
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS especie_nfse varchar(10),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric;
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS utiliza_serie_especifica numeric,
  ADD COLUMN IF NOT EXISTS serie_especifica varchar(5),
  ADD COLUMN IF NOT EXISTS especie_especifica varchar(10),
  ADD COLUMN IF NOT EXISTS permite_nota_avulsa numeric,
  ADD COLUMN IF NOT EXISTS nota_servico_eletronica numeric;

CREATE SEQUENCE IF NOT EXISTS tulva_mat.sq_nota_saida;

-- The installation's national currency (the index a new manual note takes) and its invoicing
-- method ("METODO_A" ... "METODO_I", empty for none).
ALTER TABLE tulva.config_tulva
  ADD COLUMN IF NOT EXISTS moeda_nacional numeric,
  ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);

-- One counter a company, numbering type ('NS', 'NSP', 'NFS'), series and species: the last number
-- given. A series and species the caller does not name are the company's parameters for the type.
CREATE TABLE IF NOT EXISTS tulva_mat.numero_nfe (
  codigo_empresa numeric NOT NULL,
  tipo           varchar(3) NOT NULL,
  serie          varchar(5) NOT NULL,
  especie        varchar(10) NOT NULL,
  ultimo_numero  numeric NOT NULL,
  PRIMARY KEY (codigo_empresa, tipo, serie, especie)
);

-- The next number, taken under the counter row's lock (the insert or update holds it until the
-- caller's transaction ends, so two sessions never receive one number). A counter starts after the
-- greatest number already used by the company's outgoing notes and its entry notes of origin D and
-- F of that species and series, so a counter added to a company in use does not repeat a number.
CREATE OR REPLACE FUNCTION tulva_mat.gerar_numero_nfe(p_empresa numeric, p_tipo text, p_serie text, p_especie text)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_serie   text := COALESCE(p_serie, '');
  v_especie text := COALESCE(p_especie, '');
  v_numero  numeric;
BEGIN
  -- A counter that exists is all a number reads: the notes' greatest number is read only to start
  -- one (read on every call, it made each number cost a scan of the company's notes).
  UPDATE tulva_mat.numero_nfe n SET ultimo_numero = n.ultimo_numero + 1
   WHERE n.codigo_empresa = p_empresa AND n.tipo = upper(p_tipo) AND n.serie = v_serie AND n.especie = v_especie
  RETURNING n.ultimo_numero INTO v_numero;
  IF FOUND THEN
    RETURN v_numero;
  END IF;
  INSERT INTO tulva_mat.numero_nfe AS n (codigo_empresa, tipo, serie, especie, ultimo_numero)
  VALUES (p_empresa, upper(p_tipo), v_serie, v_especie,
          GREATEST((SELECT max(s.nota_saida) FROM tulva_mat.nota_saida s
                     WHERE s.codigo_empresa = p_empresa AND upper(s.especie) = upper(v_especie) AND s.serie = v_serie),
                   (SELECT max(e.nota_entrada) FROM tulva_mat.nota_entrada e
                     WHERE e.codigo_empresa = p_empresa AND upper(e.especie) = upper(v_especie) AND e.serie = v_serie
                       AND e.origem IN ('D', 'F')),
                   0) + 1)
  ON CONFLICT (codigo_empresa, tipo, serie, especie) DO UPDATE SET ultimo_numero = n.ultimo_numero + 1
  RETURNING n.ultimo_numero INTO v_numero;
  RETURN v_numero;
END $$;

CREATE OR REPLACE FUNCTION tulva_mat.gerar_numero_nfe(p_empresa numeric, p_tipo text)
RETURNS numeric LANGUAGE sql AS $$
  SELECT tulva_mat.gerar_numero_nfe(p_empresa, p_tipo,
           CASE WHEN upper(p_tipo) = 'NFS' THEN p.serie_nfse ELSE p.serie END,
           CASE WHEN upper(p_tipo) = 'NFS' THEN p.especie_nfse ELSE p.especie END)
    FROM (SELECT 1) x
    LEFT JOIN tulva_ven.parametros p ON p.codigo_empresa = p_empresa
$$;
