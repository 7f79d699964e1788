// Votorantim's writer read back by the layout's positions: the header's bank text and date, the
// detail's fixed codes and the second one chosen by the protest days, the company's inscription
// blank-filled; the values that would lengthen a record are refused.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaVotorantim : public test::Escritores {
protected:
    // The records of the first remittance with bank 655, after the change.
    QStringList arquivo(const QString& ajuste = {})
    {
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(test::kBancosVotorantimNordeste));
        if (!ajuste.isEmpty()) ajusta(ajuste);
        const QStringList r = registros(gera(QStringLiteral("ex_gera_remessa_cobranca_votorantim"), 655));
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400) << registro.toStdString();
        return r;
    }

    QString recusaVotorantim(const QString& ajuste)
    {
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(test::kBancosVotorantimNordeste));
        ajusta(ajuste);
        return recusa(QStringLiteral("ex_gera_remessa_cobranca_votorantim"), 655);
    }
};

// Every field of the three records: title 500 (payer 1, entry "01") and 501 (payer 2 with a
// billing address, write-off "02", the bank's number 777), both under 5 protest days, numbered
// by the query; the trailer counts the file's records.
TEST_F(RemessaVotorantim, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 4);
    ConfereCampos(r, {
        {0, 1, 26, QStringLiteral("01REMESSA01COBRANCA       ")},
        {0, 27, 46, Brancos(20)},
        {0, 47, 76, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        // 23 positions of bank text, so the date stands at 100-105.
        {0, 77, 99, QStringLiteral("655BANCO VOTORANTIM S/A")},
        {0, 100, 105, QStringLiteral("050326")},
        {0, 106, 389, Brancos(284)},
        {0, 390, 400, QStringLiteral("CL001") + QStringLiteral("000001")},

        {1, 1, 3, QStringLiteral("102")},
        {1, 4, 17, QStringLiteral("12345678000190")},
        {1, 18, 29, Brancos(12)},
        {1, 30, 37, QStringLiteral("1234567 ")},
        {1, 38, 62, QStringLiteral("0000000100") + QStringLiteral("000000000000500")},
        {1, 63, 72, Zeros(10)},
        {1, 73, 77, QStringLiteral("001") + QStringLiteral("01")},
        {1, 78, 87, QStringLiteral("T500-1    ")},
        {1, 88, 106, QStringLiteral("010426") + QStringLiteral("0000000010000")},
        {1, 107, 117, QStringLiteral("655") + QStringLiteral("00001") + QStringLiteral("01") + QStringLiteral("S")},
        {1, 118, 127, QStringLiteral("010326") + QStringLiteral("05") + QStringLiteral("81")},
        {1, 128, 137, Brancos(10)},
        {1, 138, 150, QStringLiteral("0000000000010")},  // 0,1 % a day of 100,00
        {1, 151, 195, QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 196, 211, QStringLiteral("02") + QStringLiteral("11222333000144")},
        {1, 212, 251, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 252, 291, QStringLiteral("AV BRASIL 100").leftJustified(40)},
        {1, 292, 328, QStringLiteral("VILA NOVA   ") + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE   ")
                          + QStringLiteral("MS")},
        {1, 329, 368, Brancos(40)},
        {1, 369, 377, QStringLiteral("010426") + QStringLiteral("05") + QStringLiteral("0")},
        {1, 378, 400, Brancos(17) + QStringLiteral("000002")},

        {2, 1, 37, pos(r[1], 1, 37)},
        {2, 63, 87, QStringLiteral("0000000777") + QStringLiteral("001") + QStringLiteral("02") + QStringLiteral("T501-1    ")},
        {2, 94, 106, QStringLiteral("0000000009999")},
        {2, 196, 211, QStringLiteral("01") + QStringLiteral("00012345678909")},
        {2, 212, 251, QStringLiteral("MERCADO DOIS").leftJustified(40)},
        {2, 252, 328, QStringLiteral("CAIXA POSTAL 55").leftJustified(40) + QStringLiteral("JARDIM      ") + QStringLiteral("79801000")
                          + QStringLiteral("DOURADOS       ") + QStringLiteral("MS")},
        {2, 395, 400, QStringLiteral("000003")},

        {3, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
    });
    // The trailer's count is the file's.
    EXPECT_EQ(pos(r.last(), 395, 400).toInt(), r.size());
}

// The second instruction code at 126-127 by the protest days, which 375-376 carry; an acceptance
// typed in small letters; a company registered by a CPF, blank-filled at 004-017.
TEST_F(RemessaVotorantim, FieldsThatFollowTheData)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        int inicio, fim;
        const char* esperado;
    } casos[] = {
        {"5 protest days", "", 124, 127, "0581"},
        {"5 protest days, the count", "", 375, 376, "05"},
        {"no protest", "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 124, 127, "0505"},
        {"no protest, the count", "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 9", 375, 376, "00"},
        {"protest days empty", "UPDATE tulva_fin.carteira SET dias_protesto = NULL WHERE codigo_carteira = 9", 124, 127, "0505"},
        {"protest days empty, the count", "UPDATE tulva_fin.carteira SET dias_protesto = NULL WHERE codigo_carteira = 9", 375, 376, "00"},
        {"acceptance in small letters", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 100",
         117, 117, "S"},
        {"no acceptance", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = NULL WHERE sequencial_conta_corrente = 100", 117, 117, " "},
        {"a company registered by a CPF",
         "UPDATE tulva_fis.empresa SET cgc = '123.456.789-09', tipo_pessoa = 'F' WHERE codigo_empresa = 1", 2, 17,
         "01" "12345678909   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(QString::fromLatin1(c.ajuste));
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(pos(r[1], c.inicio, c.fim), QString::fromLatin1(c.esperado));
    }
}

// What would lengthen the detail is refused, naming field and title; no file is left.
TEST_F(RemessaVotorantim, RefusesWhatWouldLengthenARecord)
{
    const struct {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"UPDATE tulva_fin.carteira SET dias_protesto = 120 WHERE codigo_carteira = 9",
         "O valor \"120\" não cabe em 2 posições no campo DIAS_PROTESTO (375-376) do registro 1, linha 1 da remessa (título T500-1)."},
        {"UPDATE tulva_fin.conta_corrente SET codigo_empresa_banco = '123456789' WHERE sequencial_conta_corrente = 100",
         "O texto \"123456789\" passa de 8 posições no campo CODIGO_EMPRESA_BANCO (030-037) do registro 1, linha 1 da remessa (título T500-1)."},
        {"UPDATE tulva_fin.carteira SET carteira_remessa = '1234' WHERE codigo_carteira = 9",
         "O valor \"1234\" não cabe em 3 posições no campo CARTEIRA_IMPRESSAO (073-075) do registro 1, linha 1 da remessa (título T500-1)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        EXPECT_EQ(recusaVotorantim(QString::fromLatin1(c.ajuste)), QString::fromUtf8(c.mensagem));
    }
}

} // namespace
