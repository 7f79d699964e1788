#pragma once

// The entry tax rules the lookups and the view are tested on: whole rule rows of every table,
// written directly (the rules are kept outside this system), inside the test's transaction.
//
// Category 10: the levels. ICMS SP -> MG, rules 101..108 one per level for nature 2, framing 1,
// classification 500; 120 for other states. IPI rules 401..405, PIS/COFINS 501..507.
// Category 11: ICMS 130 (all conditions empty) and 131 (all conditions 0).
// Category 12: the validity window, on the entry day 10/03/2026, one classification a case, and
// two rules of one level (classification 610: keys 302 and 301).

#include "frame/FrameTestSupport.h"
#include "platform/Connection.h"

#include <gtest/gtest.h>

namespace tulva::test {

inline const char* const kRegrasImposto[] = {
    "INSERT INTO tulva_mat.categoria_nota_entrada (numero, descricao) VALUES "
    "(10, 'COMPRA PARA INDUSTRIALIZACAO'), (11, 'COMPRA DE BOVINOS'), (12, 'COMPRA DE MATERIAL DE USO')",
    "INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm) VALUES "
    "(500, '02013000'), (501, '02023000'), (502, '02062000'), (510, '05040090'), (530, '15021011')",
    "INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES "
    "(9001, 7001, 'FRIGORIFICO SERRA AZUL LTDA', '11222333000181'), (9002, 7002, 'EMBALAGENS PRATA SA', '44555666000172')",
    // ICMS: the levels of category 10.
    "INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, "
    "uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal, data_inicial, data_final, "
    "codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, "
    "perc_st_reducao, aliquota_diferimento, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota, "
    "formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, difal_forma_calculo, usuario_criacao, data_criacao, "
    "usuario_alteracao, data_alteracao) VALUES "
    "(101, 10, 'SP', 'MG', 2, 1, 500, '2026-01-01', NULL, 2101, '000', 12, 0, 18, 40, 0, 0, 6, 1, 0, 1, 1, 12, 18, 'D', "
    " 'FISCAL1', '2026-01-02 09:15', 'FISCAL2', '2026-02-03 16:40'),"
    "(102, 10, 'SP', 'MG', 2, 1, NULL, NULL, NULL, 2102, '020', 12, 33.33, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(103, 10, 'SP', 'MG', 2, NULL, 500, NULL, NULL, 2103, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, 'F', 'FISCAL1', NULL, NULL, NULL),"
    "(104, 10, 'SP', 'MG', 0, 1, 500, NULL, NULL, 2104, '000', 7, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 7, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(105, 10, 'SP', 'MG', 2, 0, NULL, NULL, NULL, 2105, '051', 12, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(106, 10, 'SP', 'MG', NULL, 0, 500, NULL, NULL, 2106, '000', 4, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 4, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(107, 10, 'SP', 'MG', 0, 1, 0, NULL, NULL, 2107, '090', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(108, 10, 'SP', 'MG', NULL, NULL, NULL, NULL, NULL, 2949, '090', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(120, 10, 'RJ', 'MG', 2, 1, 500, NULL, NULL, 2120, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    // Category 11: empty conditions and conditions holding 0.
    "(130, 11, 'SP', 'MG', NULL, NULL, NULL, NULL, NULL, 2130, '090', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(131, 11, 'SP', 'MG', 0, 0, 0, NULL, NULL, 2131, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    // Category 12: the validity window (level 1, nature 2, framing 1, one classification a case).
    "(201, 12, 'SP', 'MG', 2, 1, 601, NULL, NULL, 2201, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(202, 12, 'SP', 'MG', 2, 1, 602, '2026-03-01', '2026-03-10 08:30', 2202, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(203, 12, 'SP', 'MG', 2, 1, 603, '2026-03-01', '2026-03-09 23:59:59', 2203, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(204, 12, 'SP', 'MG', 2, 1, 604, '2026-03-10 18:00', NULL, 2204, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(205, 12, 'SP', 'MG', 2, 1, 605, '2026-03-11', NULL, 2205, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(302, 12, 'SP', 'MG', 2, 1, 610, NULL, NULL, 2302, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL),"
    "(301, 12, 'SP', 'MG', 2, 1, 610, NULL, NULL, 2301, '000', 12, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 12, 18, NULL, 'FISCAL1', NULL, NULL, NULL)",
    // IPI.
    "INSERT INTO tulva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal, "
    "id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, "
    "data_criacao, usuario_alteracao, data_alteracao) VALUES "
    "(401, 10, 500, 7001, '2026-01-01', NULL, '00', 5, 1, 0, 'FISCAL1', '2026-01-02 09:15', 'FISCAL2', '2026-02-03 16:40'),"
    "(402, 10, 500, 7002, NULL, NULL, '49', 0, 0, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(403, 10, NULL, NULL, NULL, NULL, '03', 0, 0, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(404, 10, 501, 7002, NULL, NULL, '00', 10, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(405, 10, 502, NULL, NULL, NULL, '00', 15, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(421, 12, 601, 7001, NULL, NULL, '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(422, 12, 602, 7001, '2026-03-01', '2026-03-10 08:30', '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(423, 12, 603, 7001, '2026-03-01', '2026-03-09 23:59:59', '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(424, 12, 604, 7001, '2026-03-10 18:00', NULL, '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(425, 12, 605, 7001, '2026-03-11', NULL, '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(432, 12, 610, 7001, NULL, NULL, '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(431, 12, 610, 7001, NULL, NULL, '00', 5, 1, 0, 'FISCAL1', NULL, NULL, NULL)",
    // PIS/COFINS.
    "INSERT INTO tulva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
    "id_classificacao_fiscal, enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito, "
    "codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, credita_pis, "
    "credita_cofins, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao) VALUES "
    "(501, 10, 500, 1, 7001, '2026-01-01', NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', '2026-01-02 09:15', 'FISCAL2', '2026-02-03 16:40'),"
    "(502, 10, 500, 1, NULL, NULL, NULL, '01', '101', '51', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(503, 10, 500, NULL, 7001, NULL, NULL, '01', '101', '52', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(504, 10, 510, 3, 7009, NULL, NULL, '02', '102', '53', 0.99, 4.56, 60, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(505, 10, NULL, 2, 7009, NULL, NULL, '13', '199', '70', 0, 0, 0, 0, 0, 'FISCAL1', NULL, NULL, NULL),"
    "(506, 10, 530, 0, NULL, NULL, NULL, '01', '101', '56', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(507, 10, 530, NULL, 7001, NULL, NULL, '01', '101', '57', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(521, 12, 601, 1, 7001, NULL, NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(522, 12, 602, 1, 7001, '2026-03-01', '2026-03-10 08:30', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(523, 12, 603, 1, 7001, '2026-03-01', '2026-03-09 23:59:59', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(524, 12, 604, 1, 7001, '2026-03-10 18:00', NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(525, 12, 605, 1, 7001, '2026-03-11', NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(532, 12, 610, 1, 7001, NULL, NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL),"
    "(531, 12, 610, 1, 7001, NULL, NULL, '01', '101', '50', 1.65, 7.6, 0, 1, 1, 'FISCAL1', NULL, NULL, NULL)",
};

// The library's connection in a transaction holding the rules, rolled back at the end.
class RegrasImposto : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        for (const char* sql : kRegrasImposto) banco().execute(QString::fromUtf8(sql));
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }

    BibliotecaConectada biblioteca;
};

} // namespace tulva::test
