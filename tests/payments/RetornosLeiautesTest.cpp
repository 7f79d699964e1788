// Each payment return layout read from files made by hand, record by record at the layout's
// positions, into the host's return window: the records each member takes and how it finds their
// items, the columns of a row, the situations, the kind of return with its caption and
// TipoConfirmacao, the processing button; what ends a reading and what it leaves; the ten exports
// filling the same window in turn.
#include "RetornosPagamentoSupport.h"
#include "platform/Error.h"

#include <QLocale>

using namespace tulva;
using test::Detalhe240;
using test::Header240;
using test::Lote240;
using test::Reg;
using test::Trailer240;

namespace {

class RetornosLeiautes : public test::RetornosPagamentoTest {
protected:
    // A Banco do Brasil segment A of an item (the key at 74), paid on 16/03/2026 with its codes.
    static QString A(const QString& banco, const QString& chave, const QString& codigos = QStringLiteral("00"),
                     const QString& valor = QStringLiteral("000000000100000"))
    {
        return Detalhe240(banco, "A").p(21, "001").p(24, "01234").p(29, "5").p(30, "000000667788").p(42, "X").p(44, "ACOUGUE SAO JOAO LTDA")
            .p(74, chave).p(94, "20032026").p(120, "000000000090000").p(155, "16032026").p(163, valor).p(231, codigos);
    }
    // A segment J of a boleto (the key at 183).
    static QString J(const QString& banco, const QString& chave, const QString& codigos = QStringLiteral("00"))
    {
        return Detalhe240(banco, "J").p(15, "0").p(18, "34191101100000450001090012345678901234567890").p(62, "DISTRIBUIDORA AVILA")
            .p(92, "27032026").p(100, "000000000045500").p(145, "16032026").p(153, "000000000045000").p(183, chave).p(231, codigos);
    }

    // A file of each of the ten exports: header, one record of an item, trailers.
    struct CasoLeitor {
        const char* nome;
        test::LeitorRetorno leitor;
        QStringList arquivo;
        const char* chave; // the item's NUMERO_PAGAMENTO
    };
    static std::vector<CasoLeitor> DezLeitores();

    void SetUp() override
    {
        RetornosPagamentoTest::SetUp();
        // Items of bank 1's payment (7141 ...), the PAGFOR's (7101 ...) and Safra's (7121 ...) are
        // the files' items.
        janela.b_processa->setEnabled(false);
    }
};

TEST_F(RetornosLeiautes, RegistrysReaderAndBradescosDifferInTheirJ52AndTheirKeys)
{
    const QStringList arquivo{
        Header240("001"),
        Lote240("001", "20", "01"),
        A("001", "00007141"),
        A("001", "9999"),   // no item
        // A J with "52" at 18-19 but 15 not blank is a payment for the registry's reader.
        Detalhe240("001", "J").p(15, "0").p(18, "52").p(62, "BENEFICIARIO").p(92, "20032026").p(145, "16032026").p(153, "000000000045000")
            .p(183, "7145").p(231, "00"),
        Detalhe240("001", "J").p(16, "00").p(18, "52").p(20, "2012345678000190"),   // a J-52
        Detalhe240("001", "B").p(18, "2"),
        Detalhe240("001", "N").p(18, "7148").p(58, "FRIGORIFICO TESTE LTDA").p(88, "16032026").p(96, "000000000123456").p(231, "BD"),
        Trailer240("001", "5"),
        Trailer240("001", "9"),
    };
    Le(&payments::processar_retorno_cnab240, arquivo);
    ASSERT_EQ(Linhas(), 3);
    EXPECT_EQ(L(0, {"ID", "NUMERO_PAGAMENTO", "SITUACAO", "AGENDAMENTO"}), "1|00007141|OK|0");   // the field's digits
    EXPECT_EQ(L(1, {"ID", "NUMERO_PAGAMENTO", "CAMPO_TOTAL", "VALOR_PAGAMENTO"}), "3|7145|52/BENEFICIARIO|450");
    EXPECT_EQ(L(2, {"ID", "NUMERO_PAGAMENTO", "SITUACAO", "AGENDAMENTO", "DATA_PAGAMENTO"}), "4|7148|OK|1|16/03/2026");
    EXPECT_EQ(ui.texts(), QStringList{"1 registro(s) do arquivo não correspondem a nenhum item de pagamento aguardando retorno e não "
                                      "foram listados:\rLinha 4: 9999"});
    EXPECT_TRUE(Processa());

    Le(&payments::processar_retorno_bradescocnab240, arquivo);
    ASSERT_EQ(Linhas(), 2);
    EXPECT_EQ(L(0, {"ID", "NUMERO_PAGAMENTO"}), "1|7141");   // the number its digits make
    EXPECT_EQ(L(1, {"ID", "NUMERO_PAGAMENTO"}), "3|7148");
}

TEST_F(RetornosLeiautes, ABillOfTheBankWhoseBarcodeCarriesTheAccountShowsIt)
{
    const auto bb = [](const QString& barras) {
        return Detalhe240("001", "O").p(18, barras).p(62, "CONCESSIONARIA").p(92, "20032026").p(100, "16032026").p(108, "000000000061040")
            .p(123, "7147").p(231, "00");
    };
    const QString h = Header240("001"), lote = Lote240("001", "22", "11"), t = Trailer240("001", "9");
    Le(&payments::processar_retorno_brasil, {h, lote, bb("35690000000610400001123412345671234567890123"), t});
    ASSERT_EQ(Linhas(), 1);
    EXPECT_EQ(L(0, {"BANCO", "AGENCIA", "CONTA_CORRENTE", "CAMPO_TOTAL"}), "356|1234|1234567|356/1234-/1234567-");
    EXPECT_TRUE(Nulo(0, "DIGITO_AGENCIA"));
    Le(&payments::processar_retorno_brasil, {h, lote, bb("85800000006104000011234567890123456789012345"), t});
    EXPECT_EQ(L(0, {"BANCO", "CAMPO_TOTAL"}), "858|858/CONCESSIONARIA");
    EXPECT_TRUE(Nulo(0, "AGENCIA"));
    // Itaú's segment O, at its own positions: its bank 341.
    Le(&payments::processar_retorno_itau, {Header240("341"), Lote240("341", "22", "11"),
                                           Detalhe240("341", "O").p(18, "34190000000610400001123412345671234567890123").p(66, "CONCESSIONARIA")
                                               .p(96, "20032026").p(122, "000000000061040").p(137, "16032026").p(175, "7147").p(231, "00"),
                                           Trailer240("341", "9")});
    ASSERT_EQ(Linhas(), 1);
    EXPECT_EQ(L(0, {"CAMPO_TOTAL", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "SITUACAO", "CODIGO_BANCO"}),
              "341/1234-/1234567-|610,4|20/03/2026|16/03/2026|OK|341");
}

TEST_F(RetornosLeiautes, ItausLastRecordDecidesTheCaptionAndAScheduleRejectedEnablesTheButton)
{
    const auto arquivo = [](const QString& primeiro, const QString& segundo) {
        return QStringList{Header240("341"), Lote240("341", "20", "01"), A("341", "7141", primeiro), A("341", "7142", segundo),
                           // Itaú takes a J-52 as any J, by its 183: no item there.
                           Detalhe240("341", "J").p(18, "52"), Trailer240("341", "9")};
    };
    Le(&payments::processar_retorno_itau, arquivo("BD", "BD"));
    EXPECT_EQ(Legenda(), "Confirmação de Agendamento");
    EXPECT_EQ(janela.TipoConfirmacao, 1);
    EXPECT_FALSE(Processa());
    ASSERT_EQ(Linhas(), 2);
    // Itaú's document amount at 120, the paid one at 163.
    EXPECT_EQ(L(0, {"SITUACAO", "DATA_PAGAMENTO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO"}), "OK|16/03/2026|900|1000");
    EXPECT_TRUE(ui.texts().last().endsWith("Linha 5: (sem chave)"));

    Le(&payments::processar_retorno_itau, arquivo("BD", "AB"));
    EXPECT_EQ(V(1, "SITUACAO"), "REJEITADO");
    EXPECT_EQ(janela.TipoConfirmacao, 1);
    EXPECT_TRUE(Processa());

    // A payment seen makes a payment confirmation, though the last record shows the schedule's caption.
    janela.b_processa->setEnabled(false);
    Le(&payments::processar_retorno_itau, arquivo("BD  00", "BD"));
    EXPECT_EQ(Legenda(), "Confirmação de Agendamento");
    EXPECT_EQ(janela.TipoConfirmacao, 0);
    EXPECT_TRUE(Processa());
}

TEST_F(RetornosLeiautes, SantanderWithoutAPaymentRejectsAndKeepsTheButtonDisabled)
{
    const QStringList arquivo{Header240("033"), Lote240("033", "98", "31"), J("033", "7145", "AB"),
                              Detalhe240("033", "J").p(18, "52").p(183, "7146"),   // a J-52: passed over
                              J("033", "7-1-4-6", "BD"), Trailer240("033", "9")};
    Le(&payments::processar_retorno_santander, arquivo);
    ASSERT_EQ(Linhas(), 2);
    // The file's own bank, not the boleto's; the key's digits; Santander's document amount at 100.
    EXPECT_EQ(L(0, {"ID", "BANCO", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "VALOR_DOCUMENTO", "SITUACAO"}),
              "1|33|33/DISTRIBUIDORA AVILA|7145|455|REJEITADO");
    EXPECT_EQ(L(1, {"ID", "NUMERO_PAGAMENTO", "SITUACAO"}), "2|7146|REJEITADO");
    EXPECT_EQ(janela.TipoConfirmacao, 1);
    EXPECT_FALSE(Processa());

    Le(&payments::processar_retorno_santander, {Header240("033"), Lote240("033", "98", "31"), J("033", "7145", "BD  00"), Trailer240("033", "9")});
    EXPECT_EQ(L(0, {"SITUACAO", "DATA_PAGAMENTO"}), "OK|16/03/2026");
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_EQ(janela.TipoConfirmacao, 0);
    EXPECT_TRUE(Processa());

    // A remittance: refused, nothing listed.
    Le(&payments::processar_retorno_santander, {Header240("033").p(143, "1"), J("033", "7145"), Trailer240("033", "9")});
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(ui.texts().last(), "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
}

TEST_F(RetornosLeiautes, RealTakesTheCreditsOwnAmountAndDateAndEveryJ)
{
    Le(&payments::processar_retorno_real, {Header240("356"), Lote240("356", "20", "01"), A("356", "7141", "BD"),
                                           Detalhe240("356", "J").p(18, "52").p(183, "7145").p(145, "00000000"), Trailer240("356", "9")});
    ASSERT_EQ(Linhas(), 2);
    EXPECT_EQ(L(0, {"VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_PAGAMENTO", "SITUACAO"}), "900|900|20/03/2026|OK");
    EXPECT_EQ(L(1, {"ID", "NUMERO_PAGAMENTO", "SITUACAO"}), "2|7145|");   // a J-52 counts; no payment date, no situation
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_TRUE(Processa());
}

TEST_F(RetornosLeiautes, FilesWithoutPaymentsListNothingAndSetTheButtonByTheLayout)
{
    struct Caso {
        const char* nome;
        test::LeitorRetorno leitor;
        bool habilitado;
    };
    const Caso casos[] = {
        {"brasil", &payments::processar_retorno_brasil, true},        {"cnab240", &payments::processar_retorno_cnab240, true},
        {"bradescocnab240", &payments::processar_retorno_bradescocnab240, true},
        {"real", &payments::processar_retorno_real, true},            {"unibanco", &payments::processar_retorno_unibanco, true},
        {"itau", &payments::processar_retorno_itau, false},           {"santander", &payments::processar_retorno_santander, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QByteArray& arquivo : {QByteArray(),
                                          platform::toAnsi(Header240("001").texto) + "\r\n" + platform::toAnsi(Trailer240("001", "9").texto) + "\r\n",
                                          platform::toAnsi(Detalhe240("001", "B").texto) + "\r\n"}) {
            janela.b_processa->setEnabled(!c.habilitado);
            LeBytes(c.leitor, arquivo);
            EXPECT_EQ(Linhas(), 0);
            EXPECT_EQ(Processa(), c.habilitado);
        }
    }
    // Bradesco's and HSBC's empty header has no kind of return.
    for (test::LeitorRetorno leitor : {&payments::processar_retorno_bradesco, &payments::processar_retorno_hsbc}) {
        janela.b_processa->setEnabled(true);
        try {
            LeBytes(leitor, QByteArray());
            ADD_FAILURE() << "an empty file read";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("O campo tipo de retorno"))) << e.message().toStdString();
        }
        EXPECT_FALSE(Processa());
    }
}

TEST_F(RetornosLeiautes, AFieldThatDoesNotReadEndsTheCallLeavingTheRowsBeforeAndTheButtonDisabled)
{
    janela.b_processa->setEnabled(true);
    try {
        Le(&payments::processar_retorno_brasil,
           {Header240("001"), Lote240("001", "20", "01"), A("001", "7141"), A("001", "7142", "00", "0000000001A0000"), Trailer240("001", "9")});
        ADD_FAILURE() << "the amount read";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), "Linha 4: O campo VALOR_DOCUMENTO (163-177) não é um valor: \"0000000001A0000\".");
    }
    EXPECT_EQ(Linhas(), 1);
    EXPECT_FALSE(Processa());
    // A payment date that is no date on a paid record.
    try {
        Le(&payments::processar_retorno_real, {Header240("356"), Lote240("356", "20", "01"), A("356", "7141").replace(93, 8, "31022026"),
                                               Trailer240("356", "9")});
        ADD_FAILURE() << "the date read";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), "Linha 3: O campo DATA_PAGAMENTO (094-101) não é uma data: \"31022026\".");
    }
}

// The due date a CNAB 240 record repeats is only shown: zeros, blanks or a text that is no date
// list the payment with the date empty, never refuse the file (the payment date decides the row).
TEST_F(RetornosLeiautes, ADueDateThatIsNoneIsShownEmpty)
{
    const struct {
        const char* vencimento;
        const char* mostrado;
    } casos[] = {{"20032026", "20/03/2026"}, {"00000000", ""}, {"        ", ""}, {"31022026", ""}, {"2003202A", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.vencimento);
        Le(&payments::processar_retorno_brasil, {Header240("001"), Lote240("001", "20", "01"),
                                                 A("001", "7141").replace(93, 8, QString::fromLatin1(c.vencimento)),
                                                 Trailer240("001", "9")});
        ASSERT_EQ(Linhas(), 1);
        EXPECT_EQ(L(0, {"DATA_VENCIMENTO", "SITUACAO"}), QStringLiteral("%1|OK").arg(QString::fromLatin1(c.mostrado)));
    }
}

TEST_F(RetornosLeiautes, ADatabaseErrorIsShownNeverTakenForNoMatch)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET retorno_pagamento_eletronico = ' ex_processar_retorno_brasil ' WHERE codigo_banco = 1"));
    QFile f(pasta.filePath(QStringLiteral("retorno.ret")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& r : {QString(Header240("001")), QString(Lote240("001", "20", "01")), A("001", "7141"), QString(Trailer240("001", "9"))})
        f.write(platform::toAnsi(r) + "\r\n");
    f.close();
    janela.edtBanco->setText(QStringLiteral("1"));
    janela.Edit2->setText(f.fileName());
    janela.b_processa->setEnabled(true);
    // Another session holds the items: the lookup waits no longer than its limit, and fails.
    auto outra = test::SessaoPreparada();
    outra->begin();
    outra->execute(QStringLiteral("LOCK TABLE tulva_fin.item_pagamento_eletronico IN ACCESS EXCLUSIVE MODE"));
    banco().execute(QStringLiteral("SET LOCAL lock_timeout = '100ms'"));
    janela.b_leClick();
    outra->rollback();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().first().contains(QStringLiteral("lock timeout"))) << ui.texts().first().toStdString();
    EXPECT_EQ(Linhas(), 0);
    EXPECT_FALSE(Processa());
}

TEST_F(RetornosLeiautes, HsbcsConsistencyReturnTransfersAndAmountsInReaisAndCentavos)
{
    // Amounts never go through the process's number settings.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto a = [](const QString& chave, const QString& codigos) {
        return Detalhe240("399", "A").p(21, "399").p(24, "01234").p(29, "9").p(30, "000000667788").p(42, "X").p(44, "ACOUGUE SAO JOAO LTDA")
            .p(74, chave).p(94, "16032026").p(122, "00000001234").p(133, "56").p(231, codigos);
    };
    const auto arquivo = [&](const QString& codigo) {
        return QStringList{Header240("399").p(181, "1"), Lote240("399", "20", "01"), a("7141", "BDXX"), a("7142", codigo),
                           Lote240("399", "50", "01"), a("7191", "BD"),
                           Detalhe240("399", "J").p(18, "399").p(62, "FAVORECIDO").p(74, "7192").p(145, "16032026").p(155, "00000000450").p(166, "00")
                               .p(183, "OUTRO").p(231, "BD"),
                           Trailer240("399", "9")};
    };
    Le(&payments::processar_retorno_hsbc, arquivo("BD"));
    QLocale::setDefault(antes);
    EXPECT_EQ(Legenda(), "Consistência de Arquivo");
    EXPECT_EQ(janela.TipoConfirmacao, 1);
    EXPECT_FALSE(Processa());
    ASSERT_EQ(Linhas(), 4);
    // The agency digit is not read: an empty one between its separators; only the first code.
    EXPECT_EQ(L(0, {"CAMPO_TOTAL", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "SITUACAO", "DATA_PAGAMENTO", "IR1", "TIPO", "TIPO_DOCUMENTO"}),
              "399/01234-/667788-X|1234,56|1234,56|OK|16/03/2026|BD|D|20");
    EXPECT_TRUE(Nulo(0, "IR2"));
    EXPECT_TRUE(Nulo(0, "DIGITO_AGENCIA"));
    // A transfer batch: both segments by 74-89, among the transfer items (in J, within the name).
    EXPECT_EQ(L(2, {"TIPO", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "TIPO_DOCUMENTO", "SITUACAO"}), "T|7191|7191|0|50|OK");
    EXPECT_EQ(L(3, {"TIPO", "NUMERO_PAGAMENTO", "NUMERO_TITULO", "VALOR_PAGAMENTO", "CAMPO_TOTAL"}), "T|OUTRO|7192|450|399/FAVORECIDO  7192");

    Le(&payments::processar_retorno_hsbc, arquivo("AB"));
    EXPECT_EQ(L(1, {"SITUACAO", "IR1"}), "REJEITADO|AB");
    EXPECT_TRUE(Processa());
    // A payment confirmation: "00" is paid.
    Le(&payments::processar_retorno_hsbc, {Header240("399").p(181, "2"), Lote240("399", "20", "01"), a("7141", "00"), a("7142", "BD"),
                                           Trailer240("399", "9")});
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_EQ(L(0, {"SITUACAO"}) + L(1, {"SITUACAO"}), "OKREJEITADO");
    EXPECT_TRUE(Processa());
}

// Bradesco's PAGFOR return: a header and records of 500 positions.
Reg Pagfor(const QString& letra, const QString& chave, const QString& modalidade, const QString& codigos)
{
    return std::move(Reg(500).p(1, "1").p(3, "011222333000181").p(18, "ACOUGUE SAO JOAO LTDA").p(96, "237").p(99, "03069").p(104, "0")
                         .p(105, "0000000007788").p(118, "1 ").p(120, letra).p(121, chave).p(166, "20260320").p(195, "00000150")
                         .p(203, "75").p(205, "0000000000150").p(218, "75").p(250, "01").p(264, modalidade).p(266, "20260316")
                         .p(279, codigos).p(416, "NF 7101"));
}
Reg HeaderPagfor(const QString& tipo) { return std::move(Reg(500).p(1, "0").p(68, tipo).p(106, "1")); }
Reg TrailerPagfor() { return std::move(Reg(500).p(1, "9")); }

TEST_F(RetornosLeiautes, PagforSchedulingConfirmationTracksItsItemsByLetterAndModality)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento,
                                                       codigo_rastreamento)
        VALUES (7198, 7107, 410, '30', 'RAST7198'))"));
    Le(&payments::processar_retorno_bradesco, {
        HeaderPagfor("1"),
        Pagfor("D", "7101", "01", "BD"),
        Pagfor("T", "7191", "03", "HA"),                              // a transfer: its own key, no modality
        Pagfor("0", "000000000007102", "02", "XXHF"),                 // a digit: the whole 16 characters
        Pagfor("D", "RAST7107", "30", "BD"),                          // a tracked boleto: its item through the window
        Pagfor("D", "RAST7198", "30", "BD"),                          // a modality of no item
        TrailerPagfor(),
    });
    QLocale::setDefault(antes);
    EXPECT_EQ(Legenda(), "Confirmação de Agendamento");
    EXPECT_EQ(janela.TipoConfirmacao, 1);
    EXPECT_FALSE(Processa());
    ASSERT_EQ(Linhas(), 5);
    EXPECT_EQ(L(0, {"ID", "CGC", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "TIPO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO",
                    "DATA_PAGAMENTO", "SITUACAO", "NUMERO_TITULO", "ID_TITULO_PAGAR_MODALIDADE", "FORMA_PAGAMENTO", "TIPO_DOCUMENTO"}),
              "1|011222333000181|237/03069-0/7788-1|7101|D|150,75|150,75|20/03/2026|16/03/2026|OK|NF 7101|7101|1|1");
    EXPECT_TRUE(Nulo(0, "CODIGO_BANCO"));
    EXPECT_EQ(L(1, {"ID", "TIPO", "NUMERO_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE", "SITUACAO"}), "2|T|7191|0|OK");
    EXPECT_EQ(L(2, {"TIPO", "NUMERO_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE", "IR1", "IR2"}), "X|0000000000007102|7102|XX|HF");
    EXPECT_EQ(L(3, {"NUMERO_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE", "FORMA_PAGAMENTO"}), "7107|7107|30");
    EXPECT_EQ(L(4, {"NUMERO_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE"}), "0|7198");

    // One scheduled item rejected enables the button.
    Le(&payments::processar_retorno_bradesco, {HeaderPagfor("1"), Pagfor("D", "7101", "01", "BD"), Pagfor("D", "7102", "01", "AB"), TrailerPagfor()});
    EXPECT_EQ(V(1, "SITUACAO"), "REJEITADO");
    EXPECT_TRUE(Nulo(1, "DATA_PAGAMENTO"));
    EXPECT_TRUE(Processa());
}

TEST_F(RetornosLeiautes, PagforPaymentConfirmationAndWhatItRefuses)
{
    Le(&payments::processar_retorno_bradesco, {HeaderPagfor("2"), Pagfor("D", "7101", "01", "AAXXHF"), Pagfor("D", "7102", "01", "BD"),
                                               Pagfor("D", "7103", "01", "BW").p(266, "00000000"), TrailerPagfor()});
    EXPECT_EQ(Legenda(), "Confirmação de Pagamentos");
    EXPECT_TRUE(Processa());
    ASSERT_EQ(Linhas(), 3);
    EXPECT_EQ(V(0, "SITUACAO"), "OK");          // "HF" whatever its other codes
    EXPECT_EQ(V(1, "SITUACAO"), "REJEITADO");   // "BD" is no payment
    EXPECT_EQ(V(2, "SITUACAO"), "");            // no payment date
    // A tracked boleto whose item had its return is not listed, as on every other road.
    banco().execute(QStringLiteral("UPDATE tulva_fin.item_pagamento_eletronico SET retorno = 'O' WHERE sequencial_item_pagamento = 7107"));
    Le(&payments::processar_retorno_bradesco, {HeaderPagfor("2"), Pagfor("D", "RAST7107", "30", "BW"), TrailerPagfor()});
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(ui.texts().last().endsWith(QStringLiteral("Linha 2: RAST7107")));
    // A remittance.
    Le(&payments::processar_retorno_bradesco, {HeaderPagfor("2").p(106, "0"), Pagfor("D", "7101", "01", "BW"), TrailerPagfor()});
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(ui.texts().last(), "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
}

// Safra's return: records of 400 positions.
Reg Safra(const QString& tipo, const QString& marca, const QString& numero, const QString& ocorrencia)
{
    return std::move(Reg(400).p(38, marca).p(39, numero.rightJustified(24, u'0')).p(63, "11222333000181").p(80, "NF 7121").p(147, "200326")
                         .p(153, "0000000120000").p(108, tipo).p(109, ocorrencia).p(218, "0000000119000").p(247, "341").p(250, "0000500")
                         .p(260, "0000998877").p(296, "ACOUGUE SAO JOAO LTDA").p(346, "0000500").p(353, "0000998877")
                         .p(358, "0000000064000").p(371, "160326").p(385, "160326"));
}

TEST_F(RetornosLeiautes, SafraByKindWithItsRefusalsRejectedAndItsLongNumbers)
{
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar,
                                                         id_titulo_pagar_modalidade)
        VALUES (123456789012345678901234, 7002, 7121, 7121))"));
    Le(&payments::processar_retorno_safra, {
        Reg(400).p(1, "0").p(2, "2"),
        Safra("L", "D", "7123", "00"),
        Safra("K", "D", "7124", "11"),                        // a bill's occurrence 11: not looked up
        Safra("A", "D", "7121", "00"),                        // kind A: not looked up
        Safra("K", "D", "7124", "12").p(166, "001").p(169, "AB").p(171, QString(103, u' ')),   // refused with one reason
        Safra("C", "D", "123456789012345678901234", "00"),
        Safra("K", "T", "0", "00").p(121, "7192"),
        Reg(400).p(1, "9"),
    });
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_TRUE(Processa());
    ASSERT_EQ(Linhas(), 4);
    EXPECT_EQ(L(0, {"ID", "CGC", "FORNECEDOR", "BANCO", "AGENCIA", "CONTA_CORRENTE", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "TIPO",
                    "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "SITUACAO", "NUMERO_TITULO", "IR1", "IR5"}),
              "1|11222333000181|ACOUGUE SAO JOAO LTDA|341|0000500|998877|341/0000500/998877|7123|D|1200|1190|20/03/2026|16/03/2026|OK|NF 7121|00|00");
    // The bank's refusal is "REJEITADO" though its reasons leave codes "00".
    EXPECT_EQ(L(1, {"ID", "SITUACAO", "IR1", "IR2", "IR3", "IR4", "IR5"}), "4|REJEITADO|12|001|AB|00|00");
    EXPECT_TRUE(Nulo(1, "DATA_PAGAMENTO"));
    // A credit: its 24 digits whole; no payment date of its own, no situation.
    EXPECT_EQ(L(2, {"ID", "NUMERO_PAGAMENTO", "SITUACAO", "VALOR_PAGAMENTO", "ID_TITULO_PAGAR_MODALIDADE"}), "5|123456789012345678901234||1200|7121");
    // A transfer's bill: bank and name, no account.
    EXPECT_EQ(L(3, {"ID", "TIPO", "ID_TITULO_PAGAR_MODALIDADE", "CAMPO_TOTAL", "VALOR_PAGAMENTO", "SITUACAO"}), "6|X|0|/ACOUGUE SAO JOAO LTDA|640|OK");

    Le(&payments::processar_retorno_safra, {Reg(400).p(1, "0").p(2, "1"), Safra("L", "D", "7123", "00"), Reg(400).p(1, "9")});
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(ui.texts().last(), "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    Le(&payments::processar_retorno_safra, {Reg(400).p(1, "0"), Reg(400).p(1, "9")});
    EXPECT_EQ(Linhas(), 0);
}

// Unibanco's return: records read up to position 500.
Reg Unibanco2(const QString& tipo, const QString& chave, int posicaoChave, int tamanho)
{
    return std::move(Reg(500).p(1, "2").p(44, "0341").p(48, "0500").p(52, "0000998877").p(65, tipo).p(66, "0000000086000")
                         .p(106, "MARIA DA CONCEICAO").p(posicaoChave, chave.rightJustified(tamanho, u'0')).p(253, "200326").p(324, "1")
                         .p(325, "2").p(351, "160326").p(376, "52"));
}

TEST_F(RetornosLeiautes, UnibancoByRecordTypeAndKindWithItsProcessingFlag)
{
    Le(&payments::processar_retorno_unibanco, {
        Reg(500).p(1, "0"),
        Reg(500).p(1, "1").p(165, "ACOUGUE SAO JOAO LTDA").p(195, "3069").p(199, "007788").p(205, "1").p(215, "237").p(273, "0000007141")
            .p(376, "17").p(378, "160326").p(399, "200326").p(405, "0000000100000").p(488, "0000000099000"),
        Unibanco2("5", "7142", 79, 15),   // a kind of no key: an ID, no row
        Unibanco2("1", "7142", 79, 15).p(384, "AB"),
        Unibanco2("9", "7145", 231, 15).p(100, "160326").p(378, "  "),
        Reg(500).p(1, "2").p(2, "0001").p(6, "000123").p(12, "4").p(13, "FRIGORIFICO TESTE LTDA").p(65, "6").p(66, "0000000123456")
            .p(334, "1").p(351, "260320").p(357, "00000007148").p(376, "52"),
        Reg(500).p(1, "1").p(273, "0000007143").p(376, "99").p(378, "160326").p(399, "200326"),
        Reg(500).p(1, "9"),
    });
    EXPECT_TRUE(Processa());
    ASSERT_EQ(Linhas(), 5);
    // A type 1 record: its own summary; the date it was paid (378), not its due date.
    EXPECT_EQ(L(0, {"ID", "CAMPO_TOTAL", "NUMERO_PAGAMENTO", "VALOR_DOCUMENTO", "VALOR_PAGAMENTO", "DATA_VENCIMENTO", "DATA_PAGAMENTO",
                    "SITUACAO", "PROCESSAR", "CODIGO_BANCO", "TIPO"}),
              "1|237/3069/7788-1/ACOUGUE SAO JOAO LTDA|0000007141|1000|990|20/03/2026|16/03/2026|OK|1|409|D");
    EXPECT_EQ(L(1, {"ID", "CAMPO_TOTAL", "SITUACAO", "IR1"}), "3|341/0500-1/998877-2|REJEITADO|AB");
    EXPECT_EQ(L(2, {"ID", "CAMPO_TOTAL", "DATA_PAGAMENTO", "SITUACAO"}), "4|341/MARIA DA CONCEICAO|16/03/2026|OK");
    // A tax: its due date read year first, which is the date it was paid.
    EXPECT_EQ(L(3, {"ID", "BANCO", "CAMPO_TOTAL", "DATA_VENCIMENTO", "DATA_PAGAMENTO", "SITUACAO", "VALOR_PAGAMENTO"}),
              "5|409|409/DARF/FRIGORIFICO TESTE LTDA|20/03/2026|20/03/2026|OK|1234,56");
    // A status the bank does not let be processed: no situation.
    EXPECT_EQ(L(4, {"ID", "PROCESSAR", "SITUACAO"}), "6|0|");
    EXPECT_TRUE(ui.texts().last().endsWith(QStringLiteral("Linha 3: (sem chave)")));

    const auto tributo = [](const QString& guia) {
        return QStringList{Reg(500).p(1, "0"),
                           Reg(500).p(1, "2").p(13, "CONTRIBUINTE").p(65, "6").p(334, guia).p(351, "260320").p(357, "00000007148"),
                           Reg(500).p(1, "9")};
    };
    Le(&payments::processar_retorno_unibanco, tributo("2"));
    EXPECT_EQ(V(0, "CAMPO_TOTAL"), "409/GPS/CONTRIBUINTE");
    Le(&payments::processar_retorno_unibanco, tributo("3"));
    EXPECT_TRUE(Nulo(0, "CAMPO_TOTAL"));
}

std::vector<RetornosLeiautes::CasoLeitor> RetornosLeiautes::DezLeitores()
{
    const QStringList cnab240{Header240("001"), Lote240("001", "20", "01"), A("001", "7141"), Trailer240("001", "9")};
    return {
        {"cnab240", &payments::processar_retorno_cnab240, cnab240, "7141"},
        {"bradescocnab240", &payments::processar_retorno_bradescocnab240, {Header240("237"), Lote240("237", "20", "01"), A("237", "D7142"),
                                                                           Trailer240("237", "9")}, "7142"},
        {"safra", &payments::processar_retorno_safra, {Reg(400).p(1, "0"), Safra("L", "D", "7123", "00"), Reg(400).p(1, "9")}, "7123"},
        {"brasil", &payments::processar_retorno_brasil, cnab240, "7141"},
        {"bradesco", &payments::processar_retorno_bradesco, {HeaderPagfor("2"), Pagfor("D", "7101", "01", "BW"), TrailerPagfor()}, "7101"},
        {"hsbc", &payments::processar_retorno_hsbc, {Header240("399").p(181, "2"), Lote240("399", "20", "01"), A("399", "7143"),
                                                     Trailer240("399", "9")}, "7143"},
        {"itau", &payments::processar_retorno_itau, {Header240("341"), Lote240("341", "20", "01"), A("341", "7144"), Trailer240("341", "9")}, "7144"},
        {"real", &payments::processar_retorno_real, {Header240("356"), Lote240("356", "20", "01"), A("356", "7146"), Trailer240("356", "9")}, "7146"},
        {"unibanco", &payments::processar_retorno_unibanco, {Reg(500).p(1, "0"), Unibanco2("1", "7147", 79, 15), Reg(500).p(1, "9")},
         "000000000007147"},
        {"santander", &payments::processar_retorno_santander, {Header240("033"), Lote240("033", "20", "01"), A("033", "7148"),
                                                               Trailer240("033", "9")}, "7148"},
    };
}

TEST_F(RetornosLeiautes, TheTenExportsFillTheSameWindowInTurn)
{
    for (const CasoLeitor& c : DezLeitores()) {
        SCOPED_TRACE(c.nome);
        Le(c.leitor, c.arquivo);
        ASSERT_EQ(Linhas(), 1);   // each reading replaces the list
        EXPECT_EQ(V(0, "NUMERO_PAGAMENTO"), QString::fromLatin1(c.chave));
        EXPECT_EQ(V(0, "ID"), "1");
    }
}

// A file ends at its trailer or at a ^Z with nothing but blanks after it. Anything after them (a
// second file joined on, a record appended) refuses the file naming the line, lists nothing and
// leaves processing disabled, whatever the window held before.
TEST_F(RetornosLeiautes, EveryReaderEndsTheFileAtItsTrailerOrEndMarkAndRefusesWhatFollows)
{
    const auto bytes = [](const QStringList& registros) {
        QByteArray b;
        for (const QString& r : registros) b += platform::toAnsi(r) + "\r\n";
        return b;
    };
    for (const CasoLeitor& c : DezLeitores()) {
        SCOPED_TRACE(c.nome);
        const QByteArray arquivo = bytes(c.arquivo);
        const int trailer = int(c.arquivo.size());
        // The mark and blank lines after the trailer: the file as sent.
        LeBytes(c.leitor, arquivo + "\x1a\r\n\r\n    \r\n");
        ASSERT_EQ(Linhas(), 1);
        EXPECT_EQ(V(0, "NUMERO_PAGAMENTO"), QString::fromLatin1(c.chave));

        const struct {
            const char* nome;
            QByteArray conteudo;
            QString recusa;
        } recusas[] = {
            {"the mark after the header", bytes({c.arquivo.first()}) + "\x1a\r\n" + bytes(c.arquivo.mid(1)),
             QStringLiteral("O arquivo de retorno continua depois da marca de fim de arquivo (^Z) da linha 2: a linha 3 não está "
                            "em branco. Pode ser a junção de dois arquivos: nada foi lido.")},
            {"a record after the trailer", arquivo + bytes({c.arquivo[trailer - 2]}),
             QStringLiteral("O arquivo de retorno continua depois do seu trailer (linha %1): a linha %2 é mais um registro. "
                            "Pode ser a junção de dois arquivos, ou o arquivo ter recebido linhas depois de gerado: nada foi "
                            "lido.").arg(trailer).arg(trailer + 1)},
            {"two files joined", arquivo + arquivo,
             QStringLiteral("O arquivo de retorno continua depois do seu trailer (linha %1): a linha %2 é mais um registro.")
                 .arg(trailer).arg(trailer + 1)},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.nome);
            Le(c.leitor, c.arquivo); // a list that could be processed, which the refused file must not leave
            janela.b_processa->setEnabled(true);
            try {
                LeBytes(c.leitor, r.conteudo);
                ADD_FAILURE() << "the file was read";
            } catch (const platform::Error& e) {
                EXPECT_TRUE(e.message().startsWith(r.recusa)) << e.message().toStdString();
            }
            EXPECT_EQ(Linhas(), 0);
            EXPECT_FALSE(Processa());
        }
    }
}

} // namespace
