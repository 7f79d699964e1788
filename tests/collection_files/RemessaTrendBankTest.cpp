// The TrendBank and ZFAC writers, one layout filled two ways, read back by the layout's positions:
// TrendBank trims, fills and cuts, ZFAC cuts texts to their first characters and fills without
// trimming; their four differences; the telephone; the five-digit detail number, which refuses a
// file whose details reach 100000.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaTrendBank : public test::Escritores {
protected:
    // The records of the member's file over the first remittance, after the change.
    QStringList arquivo(const char* membro, const QString& ajuste = {})
    {
        usa(test::kPrimeiros);
        if (!ajuste.isEmpty()) ajusta(ajuste);
        const QStringList r = registros(gera(Exportacao(membro), 237));
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400) << registro.toStdString();
        return r;
    }

    static QString Exportacao(const char* membro) { return QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro); }
};

// TrendBank's file, every field: title 500 (payer 1 with the telephone "67 33334444", no number
// at the bank), title 501 (payer 2 without a telephone, the bank's number 777); the trailer
// counts the file's records, each detail carries the writer's counter.
TEST_F(RemessaTrendBank, TrendBankFileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("trend_bank");
    ASSERT_EQ(r.size(), 4);
    ConfereCampos(r, {
        // No bank in the header: the company's code, its name and the date.
        {0, 1, 32, QStringLiteral("01REMESSA01COBRANCA") + Brancos(13)},
        {0, 33, 47, QStringLiteral("01234567") + Brancos(7)},
        {0, 48, 77, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {0, 78, 101, Brancos(18) + QStringLiteral("050326")},
        {0, 102, 400, Brancos(293) + QStringLiteral("000001")},

        {1, 1, 30, QStringLiteral("1") + Zeros(21) + QStringLiteral("01234567")},
        {1, 31, 62, (QStringLiteral("0000000100") + QStringLiteral("000000000000500")).leftJustified(32)},
        {1, 63, 108, Zeros(8) + Zeros(12) + Brancos(26)},  // title 500 has no number at the bank: 12 zeros
        {1, 109, 139, QStringLiteral("01") + QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000")},
        {1, 140, 175, Brancos(9) + QStringLiteral("DF") + QStringLiteral("010326") + Zeros(13) + QStringLiteral("000000")},
        {1, 176, 185, QStringLiteral("67 3333444")},  // trimmed, cut to its first 10
        {1, 186, 264, Brancos(64) + Zeros(13) + Brancos(2)},
        {1, 265, 278, QStringLiteral("11222333000144")},
        {1, 279, 318, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 319, 355, QStringLiteral("AV BRASIL 100").leftJustified(37)},
        {1, 356, 395, QStringLiteral("VILA NOVA").leftJustified(15) + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15)
                          + QStringLiteral("MS")},
        {1, 396, 400, QStringLiteral("00002")},

        {2, 1, 62, pos(r[1], 1, 52) + QStringLiteral("501") + Brancos(7)},
        {2, 63, 82, Zeros(8) + QStringLiteral("777").leftJustified(12)},
        {2, 109, 139, QStringLiteral("02") + QStringLiteral("T501-1    ") + QStringLiteral("010426") + QStringLiteral("0000000009999")},
        {2, 176, 185, Brancos(10)},
        {2, 265, 278, QStringLiteral("00012345678909")},
        {2, 279, 395, QStringLiteral("MERCADO DOIS").leftJustified(40) + QStringLiteral("CAIXA POSTAL 55").leftJustified(37)
                          + QStringLiteral("JARDIM").leftJustified(15) + QStringLiteral("79801000") + QStringLiteral("DOURADOS").leftJustified(15)
                          + QStringLiteral("MS")},
        {2, 396, 400, QStringLiteral("00003")},

        {3, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
    });
    EXPECT_EQ(pos(r.last(), 395, 400).toInt(), r.size());
}

// ZFAC's file is TrendBank's but in the four places where the layout parts them: blanks at
// 002-022, ten zeros and no number at the bank at 063-108, the telephone's last ten characters,
// the query's row number at 396-400 (the same as the counter here).
TEST_F(RemessaTrendBank, ZfacDiffersFromTrendBankInItsFourPlaces)
{
    const QStringList trend = arquivo("trend_bank");
    const QStringList zfac = arquivo("zfac");
    ASSERT_EQ(zfac.size(), 4);
    ASSERT_EQ(trend.size(), 4);
    EXPECT_EQ(zfac[0], trend[0]);
    EXPECT_EQ(zfac[3], trend[3]);
    for (int d : {1, 2}) {
        SCOPED_TRACE(d);
        QString z = zfac[d], t = trend[d];
        ASSERT_EQ(z.size(), 400);
        EXPECT_EQ(pos(z, 2, 22), Brancos(21));
        EXPECT_EQ(pos(z, 63, 108), Zeros(10) + Brancos(36));
        for (const auto& [inicio, fim] : std::initializer_list<std::pair<int, int>>{{2, 22}, {63, 108}, {176, 185}})
            for (int p = inicio - 1; p < fim; ++p) z[p] = t[p] = u'~';
        EXPECT_EQ(z, t);
    }
    EXPECT_EQ(pos(zfac[1], 176, 185), QStringLiteral("7 33334444"));
    // Without a telephone, ten blanks: the detail keeps its 400 positions.
    EXPECT_EQ(pos(zfac[2], 176, 185), Brancos(10));
    EXPECT_EQ(pos(zfac[2], 396, 400), QStringLiteral("00003"));
}

// What each member makes of a value: the telephone's length, the bank's number (TrendBank), blanks
// in front (TrendBank trims them, ZFAC keeps them and cuts at the width), a company code longer
// than ZFAC's first 8.
TEST_F(RemessaTrendBank, EachMemberFillsItsOwnWay)
{
    const struct {
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        const char* esperado;
    } casos[] = {
        {"trend_bank", "UPDATE tulva_fin.cliente SET fone = '3333-4444' WHERE codigo_cliente = 1", 1, 176, 185, "33334444  "},
        {"zfac", "UPDATE tulva_fin.cliente SET fone = '3333-4444' WHERE codigo_cliente = 1", 1, 176, 185, "33334444  "},
        {"trend_bank", "UPDATE tulva_fin.cliente SET fone = '067933334444' WHERE codigo_cliente = 1", 1, 176, 185, "0679333344"},
        {"zfac", "UPDATE tulva_fin.cliente SET fone = '067933334444' WHERE codigo_cliente = 1", 1, 176, 185, "7933334444"},
        {"trend_bank", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12345' WHERE sequencial_titulo_receber = 501", 2, 71, 82,
         "12345       "},
        {"trend_bank", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 501", 2, 71, 82,
         "000000000000"},
        {"trend_bank", "UPDATE tulva_fin.cliente SET razao_social = '  Açougue São João' WHERE codigo_cliente = 1", 1, 279, 318,
         "ACOUGUE SAO JOAO                        "},
        {"zfac", "UPDATE tulva_fin.cliente SET razao_social = '  Açougue São João' WHERE codigo_cliente = 1", 1, 279, 318,
         "  ACOUGUE SAO JOAO                      "},
        {"zfac", "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456789' WHERE sequencial_conta_corrente = 100", 1, 23, 30,
         "12345678"},
        {"zfac", "UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456789' WHERE sequencial_conta_corrente = 100", 0, 33, 40,
         "12345678"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.membro) + ": " + c.ajuste);
        const QStringList r = arquivo(c.membro, QString::fromUtf8(c.ajuste));
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), QString::fromUtf8(c.esperado));
    }
}

// TrendBank's numbers are never cut: a company code longer than its 8 positions is refused.
TEST_F(RemessaTrendBank, TrendBankRefusesACompanyCodeLongerThanItsField)
{
    usa(test::kPrimeiros);
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456789' WHERE sequencial_conta_corrente = 100"));
    EXPECT_EQ(recusa(Exportacao("trend_bank"), 237),
              QStringLiteral("O valor \"123456789\" não cabe em 8 posições no campo CODIGO_EMPRESA_BANCO (033-040) do registro 0."));
}

// 99,999 titles: the last detail's number would be 100000, one digit more than the five
// positions. TrendBank's counter kept its first five digits and ZFAC the last five, both numbering
// it as another record; both refuse the file, naming the row, and leave none. The rows carry only
// what the numbering needs, numbered as the remittance query numbers them (that query over so
// many titles takes minutes); every other column is empty.
TEST_F(RemessaTrendBank, DetailsPastFiveDigitsRefuseTheFile)
{
    usa(test::kPrimeiros);
    platform::Query linhas{db};
    linhas.setSql(QStringLiteral(R"(
      SELECT 'T' || g || '-1' AS numero_titulo, to_char(g + 1, 'FM000000') AS sequencial_linha, 100001 AS total_linhas,
             NULL::text AS codigo_empresa_banco, NULL::text AS nome_empresa, NULL::text AS data_remessa, NULL::text AS seu_numero,
             NULL::text AS nosso_numero, NULL::text AS codigo_instrucao_cobranca, NULL::text AS data_vencimento, NULL::text AS valor,
             NULL::text AS data_emissao, NULL::text AS valor_desconto, NULL::text AS data_desconto, NULL::text AS fone_cliente,
             NULL::text AS valor_abatimento, NULL::text AS cpf_cnpj_cliente, NULL::text AS razao_social_cliente,
             NULL::text AS endereco_cliente, NULL::text AS bairro_cliente, NULL::text AS cep_cliente, NULL::text AS cidade_cliente,
             NULL::text AS uf_cliente
        FROM generate_series(1, 99999) g
       ORDER BY g)"));
    linhas.open();
    geracao.qryRemessaCNAB400 = &linhas;
    geracao.indiceLayout = 1;
    const auto recusaDaMemoria = [this](const char* membro) {
        QString mensagem;
        try {
            chama(Exportacao(membro));
            ADD_FAILURE() << membro << ": written, not refused";
        } catch (const cob::remessa::RemessaRecusada& e) {
            mensagem = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(u' ').toStdString();
        return mensagem;
    };
    EXPECT_EQ(recusaDaMemoria("trend_bank"),
              QStringLiteral("O valor \"100000\" não cabe em 5 posições no campo 396-400 do registro 1, linha 99999 da remessa (título T99999-1)."));
    EXPECT_EQ(recusaDaMemoria("zfac"),
              QStringLiteral("O valor \"100000\" não cabe em 5 posições no campo SEQUENCIAL_LINHA (396-400) do registro 1, linha 99999 da remessa "
                             "(título T99999-1)."));
}

} // namespace
