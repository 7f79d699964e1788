// Bradesco's PAGFOR file through the host's payment windows: the payment of one title per
// modality and a transfer against its golden file, each record read back by the layout's
// positions; then the frame's refusals on the same payment, each leaving it as it was.
#include "GoldenRemessa.h"
#include "PagamentosSupport.h"
#include "frame/Rotinas.h"
#include "platform/Error.h"
#include "support/Retrato.h"

#include <QFileInfo>

using namespace tulva;
using test::Pos;

namespace {

// Sends payments through the host's windows and checks the outcome from outside. Each test
// prepares rows through banco(), calls Envia, then reads the messages in ui.texts(), the logged
// faults, the files in pasta and the line Estado builds. Estado gives the situation, the recorded
// file name or "-" while there is none, and a number that a recorded file raises by one (4 to 5)
// and a refusal leaves alone. The messages pile up over a test, so a second send is compared from
// an offset with mid(). A payment already sent goes back to 'A' with no file name before it is
// sent again.
class PagamentoBradesco : public test::PagamentosTest {};

TEST_F(PagamentoBradesco, EachModalityGoesIntoItsDetailAndTheTrailerCountsAndSumsThem)
{
    // A fault an earlier run logged does not cancel this one.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.log_remessa_pagfor (id_execucao, ordem, observacao) VALUES (-1, 1, 'antiga')"));
    Envia(7001);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7001), "E PG160300 5");

    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("pagfor_7001.txt"));
    // Stops the test here on a wrong count, since the checks below index the list up to r[11].
    ASSERT_EQ(r.size(), 12);   // header, nine titles and a transfer, trailer
    for (const QString& l : r) EXPECT_EQ(l.size(), 500);

    const QString& h = r[0];
    // Pos counts from 1 and includes both ends, so 1-10 is ten characters: "0", the company id in
    // eight digits "01234567", then "2".
    EXPECT_EQ(Pos(h, 1, 10), "0012345672");                          // record 0, company id, "2"
    EXPECT_EQ(Pos(h, 11, 25), "012345678000190");                     // CNPJ in 15
    EXPECT_EQ(Pos(h, 26, 65).trimmed(), "FRIGORIFICO TESTE LTDA");    // accents out, then upper case
    EXPECT_EQ(Pos(h, 66, 92), "201000310000020260316093015");        // "20", "1", payment number, zeros, date and time
    EXPECT_EQ(Pos(h, 106, 106), "0");
    // The sequence number starts at 1 on the header, so the record at index i carries i + 1: r[1]
    // reads 000002, r[10] reads 000011 and the trailer 000012.
    EXPECT_EQ(Pos(h, 495, 500), "000001");

    // The details in the query's order: titles 7101-7109 by item, then the transfer.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Pos(r[i], 495, 500), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
    const QString& credito = r[1];   // mod 01, document 01, "123-4/01", 2 % discount up to 18/03
    // Record type 1, person type 2, then the CNPJ in 15 digits: 011222333, branch 0001, check
    // digits 81.
    EXPECT_EQ(Pos(credito, 1, 17), "12011222333000181");
    EXPECT_EQ(Pos(credito, 18, 47).trimmed(), "ACOUGUE SAO JOAO LTDA");
    EXPECT_EQ(Pos(credito, 48, 87).trimmed(), "AVENIDA PAULISTA 1000");
    // Postal code 01310100, bank 237, agency 03069 and its digit 0, then the account, padded with
    // zeros on the left. The agency digit sits at 104, as in the check of r[2] below.
    EXPECT_EQ(Pos(credito, 88, 119), "0131010023703069000000000077881 ");
    EXPECT_EQ(Pos(credito, 120, 135).trimmed(), "D7101");
    EXPECT_EQ(Pos(credito, 166, 189), "202603202026030120260318");
    // Amounts are in centavos without a separator. The document value (195-204) is the payment
    // (205-219) plus the discount (220-234) less the additions (235-249): 1000,00 + 20,00 - 0,00 =
    // 1020,00.
    EXPECT_EQ(Pos(credito, 195, 204), "0000102000");          // 1000 + 20 of discount
    EXPECT_EQ(Pos(credito, 205, 219), "000000000100000");
    EXPECT_EQ(Pos(credito, 220, 234), "000000000002000");
    EXPECT_EQ(Pos(credito, 235, 249), "000000000000000");
    // The short number keeps only the digits of "123-4/01", zero-filled to ten: 0000123401. Two
    // blanks separate it from the modality. The number as typed goes whole into 416-450.
    EXPECT_EQ(Pos(credito, 250, 265), "010000123401  01");    // document type, short number, modality
    EXPECT_EQ(Pos(credito, 266, 273), "20260316");
    EXPECT_EQ(Pos(credito, 292, 295), "1030");
    EXPECT_EQ(Pos(credito, 416, 450).trimmed(), "123-4/01");
    EXPECT_EQ(Pos(credito, 479, 486), "17654321");           // account type 1, complementary account

    EXPECT_EQ(Pos(r[2], 96, 104), "237030701");              // mod 02: Bradesco, agency and digit
    // Positions 374-413 change meaning with the modality: free text here, the DOC's kind and
    // purpose for 03, data of the boleto for 30 and 31. A change to one modality's content must
    // leave the others alone.
    EXPECT_EQ(Pos(r[2], 374, 413).trimmed(), "ENTREGAR NA PORTARIA AS 8H");
    const QString& doc = r[3];   // mod 03, three days late: 10 of fine and 1,50 of interest
    EXPECT_EQ(Pos(doc, 96, 98), "341");
    // Additions work the other way from a discount: 788,50 of document value plus 11,50 of fine
    // and interest makes a payment of 800,00.
    EXPECT_EQ(Pos(doc, 195, 204), "0000078850");
    EXPECT_EQ(Pos(doc, 235, 249), "000000000001150");
    EXPECT_EQ(Pos(doc, 374, 386), "C0000000101  ");          // DOC kind, zeros, purpose 01, account type 01
    EXPECT_EQ(Pos(r[4], 473, 479), "00298 2");                // payroll origin; savings account
    const QString& ted = r[5];   // mod 07 to a favoured person: no address, no postal code
    // A CPF has no branch, so its nine first digits and its two check digits are parted by four
    // zeros: 111444777, 0000, 35. The leading 1 marks a person where the CNPJ above has 2.
    EXPECT_EQ(Pos(ted, 2, 17), "1111444777000035");
    EXPECT_EQ(Pos(ted, 18, 47).trimmed(), "JOSE DA SILVA");
    EXPECT_EQ(Pos(ted, 48, 95), QString(40, u' ') + QStringLiteral("00000000"));
    EXPECT_EQ(Pos(r[7], 120, 135).trimmed(), "RAST7107");     // mod 30: the tracking code, movement "5"
    EXPECT_EQ(Pos(r[7], 289, 289), "5");
    EXPECT_EQ(Pos(r[7], 374, 413), QStringLiteral("123456789012345678901234579010001") + QString(7, u' '));
    const QString& bradesco = r[8];   // mod 31 of Bradesco: wallet and nosso número, factor, document value
    EXPECT_EQ(Pos(bradesco, 136, 150), "009000000012345");
    // Factor 1011 in four positions, then the document value 333,33 in ten.
    EXPECT_EQ(Pos(bradesco, 191, 204), "10110000033333");
    EXPECT_EQ(Pos(bradesco, 374, 413), QStringLiteral("3069090000012345601234560") + QStringLiteral("49") + QString(13, u' '));
    EXPECT_EQ(Pos(r[9], 136, 150), "000000000000000");        // another bank's boleto: no wallet
    const QString& transferencia = r[10];
    EXPECT_EQ(Pos(transferencia, 120, 135).trimmed(), "T7191");
    // A transfer has no title behind it, so the document value and the short number are zeros,
    // though document type 01 is still filled in.
    EXPECT_EQ(Pos(transferencia, 195, 204), "0000000000");
    EXPECT_EQ(Pos(transferencia, 250, 261), "010000000000");

    const QString& t = r[11];
    // The count takes in the header and the trailer themselves: 1 + 10 details + 1 = 12.
    EXPECT_EQ(Pos(t, 1, 7), "9000012");
    EXPECT_EQ(Pos(t, 8, 24).toLongLong(), CentavosDoPagamento(7001));
    EXPECT_EQ(Pos(t, 495, 500), "000012");
}

// Five titles get a fault each and a single send must report them all: a fault does not stop the
// run at its title, but one is enough to cancel the file.
TEST_F(PagamentoBradesco, FaultsOfTheTitlesAreLoggedShownAndCancelTheFile)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET data_baixa = '2026-03-10' WHERE sequencial_titulo_pagar = 7103"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET modalidade_pagamento = ' ' WHERE id_titulo_pagar_modalidade = 7106"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET codigo_banco_fornecedor = NULL WHERE id_titulo_pagar_modalidade = 7109"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET modalidade_pagamento = '99' WHERE id_titulo_pagar_modalidade = 7104"));
    // One character more than the 35 positions of 416-450, the smallest number that overflows. The
    // text is refused, not cut.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET numero_titulo = repeat('9', 36) WHERE sequencial_titulo_pagar = 7105"));
    Envia(7001);

    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Envio do arquivo cancelado !")});
    // Each entry is the title, its supplier and the message, in title order whatever the order of
    // the updates. The line quoted for 7105 is 5, while a full file would have it on 6 (header 1,
    // 7101 on 2), so one of the faulty titles before it took no line.
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7103 7001 Título já está liquidado!",
        "7104 7002 Modalidade de pagamento 99 não é aceita pelo Pag-For!",
        "7105 7001 O texto \"999999999999999999999999999999999999\" passa de 35 posições no campo NUMERO_TITULO (416-450) do registro detalhe, linha 5 da remessa "
        "(título 999999999999999999999999999999999999).",
        "7106 7001 Modalidade de pagamento inválida ou não preenchida!",
        "7109 7001 Código banco fornecedor incorreto!",
    }));
    ASSERT_EQ(previas.titulos, QStringList{"Inconsistências Arquivo Remessa Pag-For"});
    for (const char* texto : {"Empresa: Frigorífico Teste Ltda", "Data Pagamento: 16/03/2026", "Número Pagamento: 7001", "Chave",
                              "Observação", "BOL 7109", "Açougue São João Ltda", "Título já está liquidado!"})
        EXPECT_TRUE(previas.textos.value(0).contains(QString::fromUtf8(texto))) << texto;
    // Saves a picture of the preview only when the variable names a folder; the test's result does
    // not depend on it.
    const QString fotos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!fotos.isEmpty()) previas.primeira.save(QDir(fotos).filePath(QStringLiteral("log-remessa-pagfor.png")));
    // Hidden files count too, so a temporary file left behind by the cancelled send would fail
    // here.
    EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(Estado(7001), "A - 4");
}

TEST_F(PagamentoBradesco, EachCheckOfTheLayoutNamesItsTitle)
{
    // One payment, a fault or two per title; a stored zero passes the wallet's check.
    const struct {
        // An SQL fragment of column assignments, spliced into the UPDATE because it cannot be
        // bound as a value; only the id is bound. Two entries for one title add up.
        const char* mudanca;
        int modalidade;
    } mudancas[] = {
        {"digito_agencia_fornecedor = NULL", 7101},
        {"tipo_documento = '03'", 7101},
        {"digito_agencia_fornecedor = ' '", 7102},
        {"digito_conta_fornecedor = NULL", 7103},
        {"carteira = '0', nosso_numero = NULL", 7108},
        {"fator_vencimento = NULL, campo_livre = '1090'", 7109},
    };
    for (const auto& m : mudancas)
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar_modalidade SET %1 WHERE id_titulo_pagar_modalidade = :m")
                            .arg(QString::fromLatin1(m.mudanca)),
                        {{QStringLiteral("m"), m.modalidade}});
    // The number lives in titulo_pagar, which the loop above does not touch. With letters in it,
    // it breaks the rule that document types 01 and 03 share under modality 01, so the change of
    // 7101 to type 03 does not excuse it.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET numero_titulo = 'ABC-1/2' WHERE sequencial_titulo_pagar = 7101"));
    Envia(7001);
    // What is required depends on the modality: 7101 needs agency, account and both digits, 7102
    // only the agency and its digit, 7103 no agency digit. NULL and a blank both count as missing.
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{
        "7101 7001 Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!",
        "7101 7001 Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!",
        "7102 7002 Verifique a Agencia e dígito da Agência!",
        "7103 7001 Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!",
        "7108 7001 O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!",
        "7108 7001 A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
        "7109 7001 A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
        "7109 7001 O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!",
    }));
    EXPECT_EQ(Estado(7001), "A - 4");
}

TEST_F(PagamentoBradesco, TheSuppliersDocumentIsCheckedUnderTheSetting)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET codigo_fornecedor = 7003 WHERE sequencial_titulo_pagar = 7106"));
    Envia(7001);   // validar_cnpj_cpf 0: not checked
    EXPECT_EQ(Estado(7001), "E PG160300 5");

    banco().execute(QStringLiteral("UPDATE tulva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL WHERE sequencial_pagamento = 7001"));
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET validar_cnpj_cpf = 1"));
    // The check digits that fit this CPF are 25, so 20 makes it invalid. Titles 7102 and 7104
    // share supplier 7002, and the fault is logged once for each title, not once for the supplier.
    banco().execute(QStringLiteral("UPDATE tulva_mat.fornecedor SET cgc = '529.982.247-20' WHERE codigo_fornecedor = 7002"));
    Envia(7001);
    EXPECT_EQ(LogDaUltimaExecucao(), (QStringList{"7102 7002 CPF 529.982.247-20 está inválido!",
                                                   "7104 7002 CPF 529.982.247-20 está inválido!",
                                                   "7106 7003 CNPJ 11.222.333/0001-00 está inválido!"}));
}

// A preview that fails: the window itself, or a statement it reads on the library's connection.
class PreviaQueFalha : public platform::PrintServices {
public:
    // Registers itself for as long as the object lives. The destructor leaves no service
    // registered and does not put back an earlier one.
    explicit PreviaQueFalha(bool leitura) : leitura_(leitura) { platform::setPrintServices(this); }
    ~PreviaQueFalha() override { platform::setPrintServices(nullptr); }
    bool choosePrinter(platform::PrinterChoice&, bool, bool) override { return false; }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource&, const QString&, bool) override
    {
        // The division by zero makes a statement fail on the connection, a harder case than the
        // exception alone, because the caller's open work must outlast it.
        if (leitura_) frame::Data_Base().exec(QStringLiteral("SELECT 1 / 0"));
        throw platform::Error(QStringLiteral("A visualização não pôde ser aberta."));
    }

private:
    bool leitura_;
};

TEST_F(PagamentoBradesco, ALogThatCannotBeShownStillCancelsTheFileAndKeepsTheCallersWork)
{
    // The caller's open work: a settled title, which is the run's fault.
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET data_baixa = '2026-03-10' WHERE sequencial_titulo_pagar = 7103"));
    for (const bool leitura : {false, true}) {
        PreviaQueFalha previa(leitura);
        const qsizetype antes = ui.texts().size();
        Envia(7001);
        EXPECT_EQ(ui.texts().mid(antes), QStringList{"Envio do arquivo cancelado !"}) << leitura;
        EXPECT_EQ(LogDaUltimaExecucao(), QStringList{"7103 7001 Título já está liquidado!"}) << leitura;
        EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // Needed beside the date below: a commit would keep the date as well, and a rollback would
        // lose it. An open transaction that still shows the date means the caller can decide.
        ASSERT_TRUE(banco().inTransaction());
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT CAST(CAST(data_baixa AS date) AS varchar) FROM tulva_fin.titulo_pagar"
                                                " WHERE sequencial_titulo_pagar = 7103")).toString(),
                  "2026-03-10") << leitura;
        EXPECT_EQ(Estado(7001), "A - 4") << leitura;
    }
}

TEST_F(PagamentoBradesco, ANameTypedWithoutExtensionInTheDialogTakesREM)
{
    // An empty file holds the default name, which makes the send open the dialog; the answer has
    // to be queued with saveAs before Envia.
    QFile tomado(pasta.filePath(QStringLiteral("PG160300.REM")));
    ASSERT_TRUE(tomado.open(QIODevice::WriteOnly));
    tomado.close();
    ui.saveAs(pasta.filePath(QStringLiteral("manual8")));
    Envia(7001);
    EXPECT_EQ(ui.texts().last(), Gerado(QStringLiteral("MANUAL8.REM")));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("MANUAL8.REM"))));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("MANUAL8"))));
    EXPECT_EQ(Estado(7001), "E MANUAL8 5");
}

TEST_F(PagamentoBradesco, AMissingFolderATakenNameAndAFileTheValidatorRefusesRecordNothing)
{
    // No folder: refused before any file.
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = ' ' WHERE sequencial_conta_corrente = 7001"));
    Envia(7001);
    EXPECT_EQ(ui.texts(), QStringList{"É necessário parametrizar o diretório do arquivo de remessa!"});
    EXPECT_EQ(Estado(7001), "A - 4");
    // The separator must be added when the path is joined, or the file would land beside the
    // folder with the folder's name in front of its own.
    banco().execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = :p WHERE sequencial_conta_corrente = 7001"),
                    {{QStringLiteral("p"), pasta.path()}});   // without its final separator

    // The name taken: the dialog's cancel stops; another name is written upper-cased.
    QFile tomado(pasta.filePath(QStringLiteral("PG160300.REM")));
    ASSERT_TRUE(tomado.open(QIODevice::WriteOnly));
    tomado.write("outro arquivo");
    tomado.close();
    const QString aviso = QStringLiteral("O arquivo ") + pasta.filePath(QStringLiteral("PG160300.REM"))
                          + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!");
    Envia(7001);
    EXPECT_EQ(ui.texts().mid(1), QStringList{aviso});
    EXPECT_EQ(Estado(7001), "A - 4");
    ui.saveAs(pasta.filePath(QStringLiteral("pg160300.rem")));   // the same name once upper-cased: asked again
    ui.saveAs(pasta.filePath(QStringLiteral("manual7.rem")));
    Envia(7001);
    // The offset skips the folder message and the first warning. Two warnings follow, one for the
    // default name and one for the answer that matches it once upper-cased, then the success.
    EXPECT_EQ(ui.texts().mid(2), (QStringList{aviso, aviso, Gerado(QStringLiteral("MANUAL7.REM"))}));
    EXPECT_EQ(Estado(7001), "E MANUAL7 5");
    QFile outro(pasta.filePath(QStringLiteral("PG160300.REM")));
    ASSERT_TRUE(outro.open(QIODevice::ReadOnly));
    EXPECT_EQ(outro.readAll(), "outro arquivo");

    // The validator refuses the file (the bank's layout read as 400 wide): no file, nothing recorded.
    banco().execute(QStringLiteral("UPDATE tulva_fin.pagamento_eletronico SET situacao = 'A', nome_arquivo = NULL WHERE sequencial_pagamento = 7001"));
    // Only the width the validator expects changes; the records are still written with 500
    // positions, so the very first line is refused.
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 237"));
    // Frees the default name, so that this send reaches the validator without going through the
    // dialog.
    QFile::remove(pasta.filePath(QStringLiteral("PG160300.REM")));
    const qsizetype antes = ui.texts().size();
    Envia(7001);
    EXPECT_EQ(ui.texts().mid(antes), QStringList{"Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!"});
    EXPECT_EQ(Estado(7001), "A - 5");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MANUAL7.REM"});
}

TEST_F(PagamentoBradesco, TheDaysNumberSkipsNamesNotEndingInTwoDigitsAndAnEmptyPaymentSendsNothing)
{
    // Payments are matched by payment date, not by the date inside the name: PG150304 belongs to
    // the 16th and counts, PG170309 belongs to the 17th and does not. MANUAL has no number to
    // read. The highest is 04, so the next name is PG160305.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.pagamento_eletronico (sequencial_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, nome_arquivo)
        VALUES (7011, 1, 7001, '2026-03-16 00:00', 'E', 'PG150304'), (7012, 1, 7001, '2026-03-16', 'E', 'MANUAL'),
               (7013, 1, 7001, '2026-03-17', 'E', 'PG170309'), (7014, 1, 7001, '2026-03-16', 'A', NULL))"));
    Envia(7014);   // no items: no file, no message
    EXPECT_TRUE(ui.texts().isEmpty());
    // Payment 7014 was only just inserted and already shows 4, so this number is not the payment's
    // own.
    EXPECT_EQ(Estado(7014), "A - 4");
    Envia(7001);
    EXPECT_EQ(Estado(7001), "E PG160305 5");
}

} // namespace
