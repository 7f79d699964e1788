#pragma once

// SQL text shared by the NF-e block queries (string literals, pasted into the queries' text).
//
// The validity date of a technical note's version for each company and model of the batch's
// notes at the environment letter: looked up once a batch (the lookup is a function call, and a
// note's text asks for several versions, some twice), not once a note. The query joins it as vg
// (VIGENCIAS_JUNCAO) and reads a version as VIGENTE(its column).
#define VIGENCIA_EM(nota, versao, ambiente, coluna) \
    "tulva_nfe.datavigencianotatecnica('" nota "', '" versao "', k.codigo_empresa, k.modelo, " ambiente ") AS " coluna
#define VIGENCIA(nota, versao, coluna) VIGENCIA_EM(nota, versao, ":ambiente", coluna)
#define VIGENCIAS(colunas) \
    "vigencias AS MATERIALIZED (\n" \
    "  SELECT k.codigo_empresa, k.modelo, " colunas "\n" \
    "    FROM (SELECT DISTINCT nf.codigo_empresa, coalesce(nullif(nf.modelo, ''), '55') AS modelo\n" \
    "            FROM tulva_nfe.nota_fiscal nf\n" \
    "           WHERE nf.id_nota_fiscal = ANY(CAST(:documentos AS numeric[]))) k)"
#define VIGENCIAS_JUNCAO \
    "LEFT JOIN vigencias vg ON vg.codigo_empresa = nf.codigo_empresa " \
    "AND vg.modelo = coalesce(nullif(nf.modelo, ''), '55')"
// In force: the version's validity date has come (false when the version has no date).
#define VIGENTE(coluna) "coalesce(vg." coluna " <= current_date, false)"
