// Banco do Nordeste's writer read back by the layout's positions: the collection identification in
// both records, the fine's whole percentage, acceptance "A" or "B", the guarantor's name when the
// account prints one, the currency before the record number; a remittance without rows; the
// values that would be cut or lengthen a record are refused.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaBancoNordeste : public test::Escritores {
protected:
    // The scenario: the first remittance with bank 4, after the change.
    void prepara(const QString& ajuste = {})
    {
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(test::kBancosVotorantimNordeste));
        if (!ajuste.isEmpty()) ajusta(ajuste);
    }

    QStringList arquivo(const QString& ajuste = {}, int sequencialRemessa = 0)
    {
        prepara(ajuste);
        const QStringList r = registros(gera(kExportacao, 4, 1, sequencialRemessa));
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400) << registro.toStdString();
        return r;
    }

    const QString kExportacao = QStringLiteral("ex_gera_remessa_cobranca_banconordeste");
};

// Every field of the three records: title 500 (a fine of 2 %, entry "01", payer 1) and 501 (no
// fine, write-off "02", the bank's number 777, payer 2), both accepted, the account's guarantor
// printed; numbered by the query, the trailer counting the file's records.
TEST_F(RemessaBancoNordeste, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 4);
    ConfereCampos(r, {
        {0, 1, 26, QStringLiteral("01REMESSA01COBRANCA       ")},
        {0, 27, 46, QStringLiteral("33000000123456").leftJustified(20)},
        {0, 47, 76, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {0, 77, 100, QStringLiteral("004B.DO NORDESTE").leftJustified(18) + QStringLiteral("050326")},
        {0, 101, 400, Brancos(294) + QStringLiteral("000001")},

        {1, 1, 37, QStringLiteral("1") + Brancos(16) + QStringLiteral("33000000123456") + QStringLiteral("02") + Brancos(4)},
        {1, 38, 62, QStringLiteral("0000000100") + QStringLiteral("000000000000500")},
        {1, 63, 107, Zeros(8) + Zeros(10) + Zeros(6) + Zeros(13) + Brancos(8)},
        {1, 108, 139, QStringLiteral("1") + QStringLiteral("01") + QStringLiteral("T500-1    ") + QStringLiteral("010426")
                          + QStringLiteral("0000000010000")},
        {1, 140, 160, QStringLiteral("004") + QStringLiteral("0000") + QStringLiteral(" ") + QStringLiteral("DM") + QStringLiteral("A")
                          + QStringLiteral("010326") + QStringLiteral("00") + QStringLiteral("00")},
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 219, 234, QStringLiteral("02") + QStringLiteral("11222333000144")},
        {1, 235, 274, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 275, 351, QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 391, QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(40)},
        {1, 392, 400, QStringLiteral("05") + QStringLiteral("0") + QStringLiteral("000002")},

        {2, 1, 62, pos(r[1], 1, 31) + QStringLiteral("00") + pos(r[1], 34, 59) + QStringLiteral("501")},
        {2, 63, 70, QStringLiteral("00000777")},
        {2, 108, 139, QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("T501-1    ") + QStringLiteral("010426")
                          + QStringLiteral("0000000009999")},
        {2, 219, 234, QStringLiteral("01") + QStringLiteral("00012345678909")},
        {2, 235, 351, QStringLiteral("MERCADO DOIS").leftJustified(40) + QStringLiteral("CAIXA POSTAL 55").leftJustified(40)
                          + QStringLiteral("JARDIM").leftJustified(12) + QStringLiteral("79801000") + QStringLiteral("DOURADOS").leftJustified(15)
                          + QStringLiteral("MS")},
        {2, 352, 400, pos(r[1], 352, 394) + QStringLiteral("000003")},

        {3, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
    });
    EXPECT_EQ(pos(r.last(), 395, 400).toInt(), r.size());
}

// The fields a rule fills, on title 500's detail (or the header).
TEST_F(RemessaBancoNordeste, FieldsThatFollowTheData)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        int registro, inicio, fim;
        const char* esperado;
    } casos[] = {
        {"a fine of 2,5 % without its fraction", "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 32,
         33, "02"},
        {"a fine of 10 %", "UPDATE tulva_fin.titulo_receber SET multa = 10 WHERE sequencial_titulo_receber = 500", 1, 32, 33, "10"},
        {"a fine of 99,99 %", "UPDATE tulva_fin.titulo_receber SET multa = 99.99 WHERE sequencial_titulo_receber = 500", 1, 32, 33, "99"},
        {"no fine", "UPDATE tulva_fin.titulo_receber SET multa = NULL WHERE sequencial_titulo_receber = 500", 1, 32, 33, "00"},
        {"not accepted", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 'N' WHERE sequencial_conta_corrente = 100", 1, 150, 150, "B"},
        {"acceptance in a small letter", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 100", 1,
         150, 150, "B"},
        {"no acceptance", "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = NULL WHERE sequencial_conta_corrente = 100", 1, 150, 150, "B"},
        {"the guarantor's name is not printed",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100", 1, 352, 391,
         "                                        "},
        {"an identification over 14, in the header",
         "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '330000001234567890' WHERE sequencial_conta_corrente = 100", 0,
         27, 46, "33000000123456      "},
        {"an identification over 14, in the detail",
         "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '330000001234567890' WHERE sequencial_conta_corrente = 100", 1,
         18, 33, "3300000012345602"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(QString::fromLatin1(c.ajuste));
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), QString::fromLatin1(c.esperado));
    }
}

// A remittance without rows: the header, with the query's columns empty, and the trailer, whose
// count is read empty and written in zeros.
TEST_F(RemessaBancoNordeste, ARemittanceWithoutRowsHasHeaderAndTrailer)
{
    const QStringList r = arquivo({}, 999);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[0], 1, 100), QStringLiteral("01REMESSA01COBRANCA       ") + Brancos(50) + QStringLiteral("004B.DO NORDESTE").leftJustified(18)
                                     + Zeros(6));
    EXPECT_EQ(r[1], QStringLiteral("9") + Brancos(393) + Zeros(6));
}

// A fine of 100 % (the bank would read its first two digits, 10 %), a number at the bank over its
// 8 positions (it was cut) and protest days of three digits are refused, naming field and title.
TEST_F(RemessaBancoNordeste, RefusesWhatWouldBeCutOrLengthenARecord)
{
    const struct {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O valor \"100\" não cabe em 2 posições no campo PORCENTAGEM_MULTA (032-033) do registro 1, linha 1 da remessa (título T500-1)."},
        {"UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '123456789' WHERE sequencial_titulo_receber = 501",
         "O valor \"123456789\" não cabe em 8 posições no campo NOSSO_NUMERO (063-070) do registro 1, linha 2 da remessa (título T501-1)."},
        {"UPDATE tulva_fin.carteira SET dias_protesto = 120 WHERE codigo_carteira = 9",
         "O valor \"120\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        prepara(QString::fromLatin1(c.ajuste));
        EXPECT_EQ(recusa(kExportacao, 4), QString::fromUtf8(c.mensagem));
    }
}

} // namespace
