// The CT-e documents dialog over seed cte_tx2: the boxes by the rows and the situation check as
// tables; a contract and a declaration (ODT models) for each of two CT-e of one trip, each CT-e's
// document in a file of its own; an unauthorised CT-e stopping the run; only "Carta Frete"
// ticked; printing to the tests' queue folder read back with pdftotext; the fuel orders (full
// tank, litres, the divider on every other order); the dialog opened by the console's
// "Documentos" on the CT-e tab; detail queries reading their master's row (a failing one told for
// its row), a report model's row failing. Picture docs/edoc/documentos-cte.png.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/CartaFrete.h"
#include "fiscal_docs/cte/InstalaCTe.h"
#include "fiscal_docs/models/DocumentosCTe.h"
#include "fiscal_docs/models/TF_eDocImpressaoDocumentos.h"
#include "fiscal_docs/outputs/AbastecimentoViagem.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"

#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/Office.h"
#include "platform/Query.h"
#include "platform/printing/RawPrint.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "ModeloOdt.h"
#include "platform/PrintingTestSupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using models::DocumentoCTe;
using models::TF_eDocImpressaoDocumentos;

namespace {

// The expected texts hold accented letters as UTF-8 bytes, which a Latin-1 conversion would turn
// into two characters each.
QString U(const char* s) { return QString::fromUtf8(s); }

// The text of an office document's body, its markup removed.
QString TextoDocumento(const QString& arquivo)
{
    // An ODT is a zip archive whose text lies in content.xml; an archive without that entry gives
    // an empty text.
    for (const platform::ZipEntry& e : platform::ReadZip(arquivo))
        if (e.name == u"content.xml") {
            QString xml = QString::fromUtf8(e.content);
            // Paragraph ends become line breaks before the tags are dropped, otherwise
            // neighbouring paragraphs would run together.
            xml.replace(QRegularExpression(QStringLiteral("</text:p>")), QStringLiteral("\n"));
            xml.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            // The entities are decoded after the tags are removed. Done earlier, a merge field
            // left unfilled would look like a tag and vanish from the text instead of showing up
            // in the comparison.
            return xml.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">")).trimmed();
        }
    return {};
}

// The print services of the tests, recording each page report printed (title:pages).
class ImpressoraGravada : public test::AnsweringPrintServices {
public:
    QStringList impressos;
    void print(const platform::PageSource& pages, const platform::PrinterChoice&, const QString& title) override
    {
        impressos << QStringLiteral("%1:%2").arg(title).arg(pages.pageCount());
    }
};

// Returns the page text with its layout kept. The final dash sends it to standard output, where it
// is read.
QString PdfTexto(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A program that cannot start or does not end within a minute gives this marker, so the
    // caller's comparison fails with a readable reason instead of hanging.
    if (!p.waitForFinished(60000)) return QStringLiteral("<pdftotext hung>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// CT-e 701 and 702 (authorised, taken by the sender 9202) travel on the subcontracted trip 618
// with the contract model 8 of company 921 and the declaration model 18 of their taker; 701
// carries a freight letter. The trip has five fuel orders: 6281 full tank, 6282 150 litres,
// 6283 cancelled, 6284 already on an entry note and 6285 100.5 litres. CT-e 703 has nothing.
class DocumentosCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), "cte_tx2");
        // Clearing id_cte_substituido matters for the declarations: a CT-e that another one
        // replaces is not offered one, so a seeded link could switch the box off. The drivers go
        // in with the higher id first, and the fuel orders out of id order.
        for (const char* comando : {
                 "UPDATE tulva_fis.cte SET situacao = 'A' WHERE id_cte IN (701, 702)",
                 "UPDATE tulva_fis.cte SET id_cte_substituido = NULL",
                 "INSERT INTO tulva.grupo_documento_pasta VALUES (8, 8, 'Transportes')",
                 "INSERT INTO tulva_ven.parametros (codigo_empresa, id_modelo_documento_contrato) VALUES (921, 8) "
                 "ON CONFLICT (codigo_empresa) DO UPDATE SET id_modelo_documento_contrato = 8",
                 "INSERT INTO tulva_ven.documentos_transportadora (codigo_empresa, id_entidade, id_modelo_documento) VALUES (921, 9202, 18)",
                 "INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, id_emitente, subcontratacao, codigo_veiculo1) VALUES (618, 9201, 1, 5018)",
                 "INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento) VALUES ('XYZ8A18', 'SP', 5018)",
                 "INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, id_cte_viagem_pedido, id_cte_viagem) "
                 "VALUES (701, 6181, 6181, 618), (702, 6182, 6182, 618)",
                 "INSERT INTO tulva_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, nome, cpf) "
                 "VALUES (28, 618, 'SEGUNDO MOTORISTA', '22233344455'), (18, 618, 'PRIMEIRO MOTORISTA', '11122233344')",
                 "UPDATE tulva_fis.cte SET subcontratado_id_entidade = 9205 WHERE id_cte = 701",
                 "INSERT INTO tulva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, total_subcontratacao, valor_subcontratacao) "
                 "VALUES (8018, 701, 500, 500)",
                 "INSERT INTO tulva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, id_entidade_posto, "
                 "combustivel, completar_tanque, quantidade, id_entidade_gerente, sequencial_nota_entrada, data_cancelamento) VALUES "
                 "(6281, 618, 9204, 'DIESEL S10', 1, NULL, 9206, NULL, NULL), (6282, 618, 9204, 'DIESEL S500', 0, 150, 9206, NULL, NULL), "
                 "(6285, 618, 9204, 'ARLA 32', 0, 100.5, 9206, NULL, NULL), "
                 "(6283, 618, 9204, 'GASOLINA', 0, 40, 9206, NULL, TIMESTAMP '2026-12-01 00:00:00'), "
                 "(6284, 618, 9204, 'ETANOL', 0, 30, 9206, 77, NULL)",
             })
            banco().execute(QString::fromUtf8(comando));
        // The models lie in a folder of group 8, so the connected user must belong to that group
        // for them to be offered. A case below moves the contract to a folder of group 28 and
        // loses its box.
        banco().execute(QStringLiteral("INSERT INTO tulva.grupo_documento_usuario VALUES (8, :eu)"),
                        {{QStringLiteral("eu"), frame::UsuarioBanco(banco())}});
        // The merge marks are written as entities because the paragraphs are placed in the XML of
        // the document.
        modelo(8, QStringLiteral("contrato.odt"),
               {QStringLiteral("Contrato do CT-e &lt;&lt;NUMERO&gt;&gt; com &lt;&lt;TOMADOR&gt;&gt;.")});
        // The query reads key 17, which the run fills with the CT-e being printed; the dialog's
        // own rows come from key 16. That is how one stored query serves a document for each CT-e.
        consulta(81, 8, QStringLiteral("CONTRATO"), QStringLiteral(R"(
            SELECT c.numero_documento AS numero, e.nome AS tomador FROM tulva_fis.cte c
              JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade_rem
             WHERE c.id_cte IN (SELECT numero FROM tulva.clausula_in WHERE chave = 17))"));
        // Two rows a CT-e: the second fills only what the first left.
        modelo(18, QStringLiteral("declaracao.odt"),
               {QStringLiteral("Declaração do CT-e &lt;&lt;ID&gt;&gt;: &lt;&lt;LINHA&gt;&gt; / &lt;&lt;SO_SEGUNDA&gt;&gt;")});
        // Sorting by the second column puts "primeira" before "segunda", so the LINHA field takes
        // the first value and the second row finds it already filled.
        consulta(181, 18, QStringLiteral("LINHAS"), QStringLiteral(R"(
            SELECT k.numero AS id, 'primeira' AS linha FROM tulva.clausula_in k WHERE k.chave = 17
            UNION ALL SELECT k.numero, 'segunda' FROM tulva.clausula_in k WHERE k.chave = 17 ORDER BY 2)"));
        // This query has no master and names neither a CT-e nor a key. It fills the one field that
        // the LINHAS rows leave open.
        consulta(182, 18, QStringLiteral("EXTRA"), QStringLiteral("SELECT 'extra' AS so_segunda"));
        // Shown documents are recorded instead of opened, and true tells the caller that the
        // opening worked.
        frame::DefineAbridorArquivo([this](const QString& a) { abertos << a; return true; });
        // What an earlier case left shown in the private folder.
        QDir privada(frame::PastaPrivadaUsuario());
        // Files are outside the transaction, so the rollback does not remove them. A contract left
        // here would break the tests that expect no document after a refused or failed run.
        for (const QString& f : privada.entryList({QStringLiteral("*.odt")}, QDir::Files)) privada.remove(f);
    }
    void TearDown() override
    {
        // The opener captures this fixture and is kept outside it; left in place, it would point
        // to a destroyed object when a later test shows a document.
        frame::DefineAbridorArquivo({});
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Stores an ODT built from the paragraphs as a model of type O, the office kind, in folder 8.
    // The description and the file name are the same text, and the file name becomes the base of
    // each document's name.
    void modelo(qint64 id, const QString& arquivo, const QStringList& paragrafos)
    {
        banco().execute(QStringLiteral("INSERT INTO tulva.modelo_documento VALUES (:id, :d, 'O', :m, :a, 8)"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("d"), arquivo}, {QStringLiteral("a"), arquivo},
                         {QStringLiteral("m"), test::ModeloOdt(pasta.path(), paragrafos)}});
    }
    // The fifth column is the master query, and 0 marks a top-level one. Tests that need a detail
    // query insert it themselves with the master's id.
    void consulta(qint64 id, qint64 modelo, const QString& nome, const QString& sql)
    {
        banco().execute(QStringLiteral("INSERT INTO tulva.modelo_documento_query VALUES (:id, :m, :n, :s, 0, 0)"),
                        {{QStringLiteral("id"), id}, {QStringLiteral("m"), modelo}, {QStringLiteral("n"), nome}, {QStringLiteral("s"), sql}});
    }
    // The key is emptied first, so the dialog sees only the CT-e given here and not those of an
    // earlier call.
    void chave16(const QVariantList& ids)
    {
        frame::LimpaClausulaIn(banco(), 16);
        frame::GravaClausulaInNumeros(banco(), 16, ids);
    }
    // Counts the recorded issues of one freight letter; a print is expected to add one.
    int emissoes(qint64 carta)
    {
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = :c"),
                              {{QStringLiteral("c"), carta}}).toInt();
    }
    // Gives each box as "name:on" or "name:off", with a plus when ticked. "chkContrato:on+" is
    // therefore enabled and ticked, and "chkContrato:off" neither.
    static QStringList caixas(const TF_eDocImpressaoDocumentos& d)
    {
        QStringList l;
        for (const QCheckBox* c : {d.chkContrato, d.chkDeclaracao, d.chkCartaFrete, d.chkAbastecimento})
            l << QStringLiteral("%1:%2%3").arg(c->objectName()).arg(c->isEnabled() ? "on" : "off").arg(c->isChecked() ? "+" : "");
        return l;
    }

    test::BibliotecaConectada biblioteca;
    // Holds the models, PDFs and settings file of one test and is deleted with the fixture.
    QTemporaryDir pasta;
    QStringList abertos;
};

} // namespace

TEST(DocumentosCTeRegras, BoxesAndSituationCheckOverEveryRow)
{
    const auto doc = [](const char* tipo, const char* situacao, int forma, const char* numero = "1") {
        DocumentoCTe d;
        d.tipo = QString::fromLatin1(tipo);
        d.situacao = QString::fromLatin1(situacao);
        d.formaEmissao = forma;
        d.numeroDocumento = QString::fromLatin1(numero);
        return d;
    };
    // CO stands behind the contract box, DE the declaration, CA the freight letter and AB the fuel
    // order. The situation counts only in form 1: D in form 5 and P in form 7 pass. Of several
    // refused rows the first in the list is named, so 9 is told and not 10.
    struct Caso {
        const char* nome;
        QList<DocumentoCTe> linhas;
        models::CaixasDocumentosCTe caixas;
        QString recusa;
    } casos[] = {
        {"nothing", {}, {}, {}},
        {"authorised contract and letter", {doc("CA", "A", 1), doc("CO", "A", 1)}, {.contrato = true, .cartaFrete = true}, {}},
        {"a fuel row in editing stops the run whatever is ticked", {doc("DE", "A", 1), doc("AB", "D", 1, "702")},
         {.declaracao = true, .abastecimento = true}, U("O CT-e 702 Não esta com situação Autorizada! Por favor Verifique.")},
        {"contingency prints in any situation", {doc("CO", "D", 5), doc("CA", "P", 7)}, {.contrato = true, .cartaFrete = true}, {}},
        {"the first unauthorised one is named", {doc("CO", "A", 1), doc("CO", "C", 1, "9"), doc("DE", "D", 1, "10")},
         {.contrato = true, .declaracao = true}, U("O CT-e 9 Não esta com situação Autorizada! Por favor Verifique.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(models::CaixasDosDocumentos(c.linhas), c.caixas);
        EXPECT_EQ(models::RecusaSituacaoDocumentosCTe(c.linhas).value_or(QString()), c.recusa);
    }
    // The model rows by the boxes, in list order.
    const QList<DocumentoCTe> todos{doc("CA", "A", 1), doc("CO", "A", 1, "1"), doc("DE", "A", 1, "2"), doc("CO", "A", 1, "3")};
    // With only contracts asked for, rows 1 and 3 remain in their order; asking for declarations
    // too adds row 2. The freight letter row is left out both times, as it is not made from a
    // model.
    QStringList numeros;
    for (const DocumentoCTe& d : models::DocumentosDeModelo(todos, true, false)) numeros << d.numeroDocumento;
    EXPECT_EQ(numeros, (QStringList{"1", "3"}));
    EXPECT_EQ(models::DocumentosDeModelo(todos, true, true).size(), 3);

    // Each CT-e's file carries its id and keeps its kind; a name with folders is refused.
    EXPECT_EQ(models::NomeArquivoDocumentoCTe(QStringLiteral("contrato.odt"), 701), QStringLiteral("contrato-701.odt"));
    // The id goes in front of the extension, and at the end when the name has none. Without it the
    // second CT-e's document would take the name of the first.
    EXPECT_EQ(models::NomeArquivoDocumentoCTe(QStringLiteral("contrato"), 701), QStringLiteral("contrato-701"));
    EXPECT_THROW(models::NomeArquivoDocumentoCTe(QStringLiteral("../contrato.odt"), 701), platform::Error);
}

TEST_F(DocumentosCTeTest, TheRowsOfKey16EnableAndTickTheirBoxes)
{
    // The letter 8018 belongs to CT-e 701 alone, so 702 has that box off. The fuel orders hang on
    // trip 618, which both share, so either CT-e switches that box on.
    struct Caso {
        QVariantList ctes;
        QStringList caixas;
        const char* preparo;
    } casos[] = {
        {{701, 702}, {"chkContrato:on+", "chkDeclaracao:on+", "chkCartaFrete:on+", "chkAbastecimento:on+"}, ""},
        {{702}, {"chkContrato:on+", "chkDeclaracao:on+", "chkCartaFrete:off", "chkAbastecimento:on+"}, ""},
        {{703}, {"chkContrato:off", "chkDeclaracao:off", "chkCartaFrete:off", "chkAbastecimento:off"}, ""},
        // A trip not subcontracted has no contract; a replaced CT-e no declaration; a model in a
        // folder of another group is not offered.
        {{701}, {"chkContrato:off", "chkDeclaracao:off", "chkCartaFrete:on+", "chkAbastecimento:on+"},
         "UPDATE tulva_fis.cte_viagem SET subcontratacao = 0 WHERE id_cte_viagem = 618;"
         "UPDATE tulva_fis.cte SET id_cte_substituido = 701 WHERE id_cte = 705"},
        {{701}, {"chkContrato:off", "chkDeclaracao:on+", "chkCartaFrete:on+", "chkAbastecimento:on+"},
         "INSERT INTO tulva.grupo_documento_pasta VALUES (28, 28, 'Outros'); UPDATE tulva.modelo_documento SET id_grupo_documento_pasta = 28 WHERE id_modelo_documento = 8"},
        // The company's own fleet as subcontractor: neither contract nor letter.
        {{701}, {"chkContrato:off", "chkDeclaracao:on+", "chkCartaFrete:off", "chkAbastecimento:on+"},
         "UPDATE tulva_ven.entidade SET codigo_entidade = 9201, cpf_cnpj = '12.345.678/0001-95' WHERE id_entidade = 9201;"
         "INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade) VALUES (98, 9201);"
         "UPDATE tulva_fis.cte SET subcontratado_id_entidade = 9201 WHERE id_cte = 701"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixas.join(' ').toStdString());
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        // The preparation may hold several commands and is cut at every semicolon, so none of them
        // may contain one inside a text.
        for (const QString& st : QString::fromUtf8(c.preparo).split(u';', Qt::SkipEmptyParts)) banco().execute(st);
        chave16(c.ctes);
        // The dialog sets its boxes while it is being built, so the key and the prepared rows must
        // be in place before this line.
        TF_eDocImpressaoDocumentos dialogo;
        EXPECT_EQ(caixas(dialogo), c.caixas);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

TEST_F(DocumentosCTeTest, ShownContractsAndDeclarationsGiveOneDocumentPerCTeNamedWithItsId)
{
    chave16({701, 702});
    test::ScriptedUi ui;
    TF_eDocImpressaoDocumentos dialogo;
    dialogo.Software = QStringLiteral("OPENOFFICE");   // the merge of an ODT needs no office program
    QStringList chamadas;
    // Letters and fuel orders are produced through callbacks set by the dialog's owner. Here they
    // only record the flag they receive, which is false for showing and true for printing.
    dialogo.imprimeCartaFrete = [&](bool imprimir) { chamadas << QStringLiteral("carta:%1").arg(imprimir); };
    dialogo.previewAbastecimentoViagem = [&](bool imprimir) { chamadas << QStringLiteral("abastecimento:%1").arg(imprimir); };
    test::SalvaRetrato(dialogo, QStringLiteral("documentos-cte.png"));
    dialogo.B_Visualiza->click();

    EXPECT_EQ(ui.texts(), QStringList{U("Processo Concluído!")});
    // Two CT-e with a contract and a declaration each make four model documents; the letter and
    // the fuel orders are not counted.
    EXPECT_EQ(dialogo.cont, 4);
    QStringList textos;
    // Each document must lie directly in the user's private folder; its text is compared together
    // with its file name.
    for (const QString& d : dialogo.DocOpenOffice) {
        EXPECT_EQ(QFileInfo(d).absolutePath(), QDir(frame::PastaPrivadaUsuario()).absolutePath());
        textos << QFileInfo(d).fileName() + QStringLiteral(": ") + TextoDocumento(d);
    }
    // The run goes CT-e by CT-e, the contract before the declaration. In the declaration
    // "primeira" comes from the first row of LINHAS and "extra" from the separate query.
    EXPECT_EQ(textos, (QStringList{U("contrato-701.odt: Contrato do CT-e 701 com FRIGORIFICO REMETENTE SA."),
                                   U("declaracao-701.odt: Declaração do CT-e 701: primeira / extra"),
                                   U("contrato-702.odt: Contrato do CT-e 702 com FRIGORIFICO REMETENTE SA."),
                                   U("declaracao-702.odt: Declaração do CT-e 702: primeira / extra")}));
    EXPECT_EQ(abertos, dialogo.DocOpenOffice) << "shown documents are opened for the user";
    // Each callback is called once for the whole run, not once for each CT-e.
    EXPECT_EQ(chamadas, (QStringList{"carta:0", "abastecimento:0"}));
}

// A model that fails is told for its row and the run goes on with the next rows.
TEST_F(DocumentosCTeTest, AFailingModelIsToldAndTheNextRowsGoOn)
{
    chave16({701, 702});
    test::ScriptedUi ui;
    TF_eDocImpressaoDocumentos dialogo;
    dialogo.Software = QStringLiteral("OPENOFFICE");
    dialogo.chkCartaFrete->setChecked(false);
    dialogo.chkAbastecimento->setChecked(false);
    // Only the contract's query is broken. PostgreSQL refuses every command after an error until a
    // rollback, so the declarations can follow only if the failed query is undone by itself within
    // the test's transaction.
    banco().execute(QStringLiteral("UPDATE tulva.modelo_documento_query SET comando_sql = 'SELECT * FROM tabela_que_nao_existe' "
                                   "WHERE id_modelo_documento_query = 81"));
    dialogo.B_Visualiza->click();
    const QStringList textos = ui.texts();
    // Two contracts fail with a message each, and the closing message still comes last.
    ASSERT_EQ(textos.size(), 3) << textos.join('|').toStdString();
    for (int i : {0, 1}) EXPECT_TRUE(textos[i].startsWith(U("Não foi possível acessar o modelo do OpenOffice."))) << textos[i].toStdString();
    EXPECT_EQ(textos[2], U("Processo Concluído!"));
    QStringList arquivos;
    for (const QString& d : dialogo.DocOpenOffice) arquivos << QFileInfo(d).fileName();
    EXPECT_EQ(arquivos, (QStringList{"declaracao-701.odt", "declaracao-702.odt"}));
    EXPECT_FALSE(QFile::exists(QDir(frame::PastaPrivadaUsuario()).filePath(QStringLiteral("contrato-701.odt"))))
        << "a failed merge leaves no document";
}

TEST_F(DocumentosCTeTest, AnUnauthorisedCTeInNormalFormStopsTheRunBeforeAnythingPrints)
{
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'D' WHERE id_cte = 702"));
    chave16({701, 702});
    test::ScriptedUi ui;
    TF_eDocImpressaoDocumentos dialogo;
    dialogo.Software = QStringLiteral("OPENOFFICE");
    int chamadas = 0;
    dialogo.imprimeCartaFrete = [&](bool) { ++chamadas; };
    dialogo.previewAbastecimentoViagem = [&](bool) { ++chamadas; };
    // Key 17 gets a marker that the run would overwrite with a CT-e id. Finding it unchanged below
    // shows that the check came before the first model, although CT-e 701 was in order.
    frame::GravaClausulaIn(banco(), 17, 1);
    dialogo.B_Imprime->click();
    EXPECT_EQ(ui.texts(), QStringList{U("O CT-e 702 Não esta com situação Autorizada! Por favor Verifique.")});
    EXPECT_EQ(chamadas, 0);
    EXPECT_EQ(dialogo.cont, 0);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(numero::text, ',') FROM tulva.clausula_in WHERE chave = 17")).toString(),
              QStringLiteral("1")) << "no model ran";
    EXPECT_TRUE(QDir(frame::PastaPrivadaUsuario()).entryList({QStringLiteral("*.odt")}).isEmpty());

    // In contingency the same CT-e prints; with no box ticked the run asks for one.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET forma_emissao = 5 WHERE id_cte = 702"));
    // A second dialog is needed because the first one read its rows before the form of emission
    // changed.
    TF_eDocImpressaoDocumentos contingencia;
    for (QCheckBox* c : {contingencia.chkContrato, contingencia.chkDeclaracao, contingencia.chkCartaFrete, contingencia.chkAbastecimento})
        c->setChecked(false);
    contingencia.B_Visualiza->click();
    // The scripted dialogs keep the texts of both runs, so only the last one belongs to this
    // click.
    EXPECT_EQ(ui.texts().last(), U("É Necessário Informar um Tipo de Documento!"));
    contingencia.chkAbastecimento->setChecked(true);
    contingencia.previewAbastecimentoViagem = [&](bool) { ++chamadas; };
    contingencia.B_Visualiza->click();
    // The counter was still 0 after the refused run, so this call comes from the contingency
    // dialog.
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(ui.texts().last(), U("Processo Concluído!"));
}

TEST_F(DocumentosCTeTest, OnlyCartaFreteStartsNoOfficeProgramAndPrintsTheLettersThroughTheManager)
{
    chave16({701, 702});
    test::ScriptedUi ui;
    cte::CartaFrete cartas(banco());
    QStringList pdfs;
    QList<bool> impressoes;
    // The output step is replaced: the report goes to a PDF and the print flag is recorded. A
    // failed assertion here leaves only the lambda, which is why the number of PDFs is asserted
    // again before the first is read.
    cartas.saida = [&](cte::RelatorioCartaFrete& r, bool imprimir) {
        const QString pdf = pasta.filePath(QStringLiteral("carta%1.pdf").arg(pdfs.size()));
        ASSERT_TRUE(r.exportPdf(pdf));
        pdfs << pdf;
        impressoes << imprimir;
    };
    TF_eDocImpressaoDocumentos dialogo;
    dialogo.Software = QStringLiteral("NENHUM");   // an office program asked for would say so
    // Both CT-e are asked for, but only 701 has a letter, so one report and one issue record are
    // expected below.
    dialogo.imprimeCartaFrete = [&](bool imprimir) { cartas.imprimeCartaFrete({701, 702}, imprimir); };
    dialogo.chkContrato->setChecked(false);
    dialogo.chkDeclaracao->setChecked(false);
    dialogo.chkAbastecimento->setChecked(false);
    dialogo.B_Imprime->click();
    EXPECT_EQ(ui.texts(), QStringList{U("Processo Concluído!")});
    // The counter covers model documents alone, so a run of letters leaves it at 0.
    EXPECT_EQ(dialogo.cont, 0);
    EXPECT_EQ(impressoes, QList<bool>{true});
    EXPECT_EQ(emissoes(8018), 1);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(PdfTexto(pdfs[0]).contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    // The entry note of the printed letter, once.
    cartas.geraNotaEntradaCartaFrete();
    // The entry notes are made from the letters just printed, so the call has to follow the
    // printing. Type N marks these calls in the record, and CT-e 702, without a letter, gets none.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(id_cte::text, ',') FROM tulva_fis_pkg_cte.chamada WHERE tipo = 'N'")).toString(),
              QStringLiteral("701"));
}

TEST_F(DocumentosCTeTest, PrintedDocumentsGoToTheQueueOneCopyWithoutADialog)
{
    if (!platform::officeAvailable()) GTEST_SKIP() << "LibreOffice is not installed (scripts/ensure-deps)";
    chave16({701, 702});
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // With pasta_arquivos set, print jobs are written as PDF files to that folder, where the test
    // can read them back.
    ini.write(QStringLiteral("[impressao]\npasta_arquivos=%1\nlimite_fila_segundos=30\n").arg(impressos).toUtf8());
    ini.close();
    qputenv("TULVA_CONFIG", ini.fileName().toLocal8Bit());
    platform::setQueueStatusProgram(QStringLiteral("true"));   // an empty queue
    test::ScriptedUi ui;
    {
        // The inner scope ends the dialog while the test's settings still apply, before they are
        // put back.
        TF_eDocImpressaoDocumentos dialogo;
        dialogo.chkDeclaracao->setChecked(false);
        dialogo.chkCartaFrete->setChecked(false);
        dialogo.chkAbastecimento->setChecked(false);
        dialogo.B_Imprime->click();
        // Only shown documents stay in this list; the printed ones are not kept.
        EXPECT_TRUE(dialogo.DocOpenOffice.isEmpty());
    }
    // The queue program and the environment variable belong to the whole process and would reach
    // later tests. They go back before the checks, because a failed ASSERT leaves the function at
    // once.
    platform::setQueueStatusProgram(QStringLiteral("lpstat"));
    qputenv("TULVA_CONFIG", antes);
    EXPECT_EQ(ui.texts(), QStringList{U("Processo Concluído!")});
    EXPECT_EQ(ui.modalRuns(), 0) << "no print dialog";
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(jobs.size(), 2);
    // Sorted by name, the first job is CT-e 701 and the second 702. simplified() collapses the
    // spaces and line breaks that the layout mode adds.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(PdfTexto(QDir(impressos).filePath(jobs[i])).simplified(),
                  QStringLiteral("Contrato do CT-e %1 com FRIGORIFICO REMETENTE SA.").arg(701 + i));
    EXPECT_TRUE(QDir(frame::PastaPrivadaUsuario()).entryList({QStringLiteral("contrato-*.odt")}).isEmpty())
        << "a printed document is closed";
}

TEST_F(DocumentosCTeTest, FuelOrdersFullTankLitresAndTheDividerOnEveryOtherOrder)
{
    test::ScriptedUi ui;
    outputs::AbastecimentoViagem abastecimento(banco());
    std::vector<platform::RenderedReport> paginas;
    QList<bool> impressoes;
    QString pdf;
    abastecimento.saida = [&](outputs::RelatorioAbastecimentoViagem& r, bool imprimir) {
        // An order takes half an A4 sheet: 297 / 2 = 148.5 mm high.
        EXPECT_EQ(r.sheetMm(), QSizeF(210, 148.5));
        // The moment of printing is fixed, so the date expected on each page, 19/12/2026, does not
        // depend on the day of the run.
        paginas.push_back(r.render(QDateTime(QDate(2026, 12, 19), QTime(9, 0))));
        pdf = pasta.filePath(QStringLiteral("abastecimento.pdf"));
        EXPECT_TRUE(r.exportPdf(pdf));
        impressoes << imprimir;
    };
    QList<bool> botoes;
    abastecimento.habilitarBotoes = [&](bool b) { botoes << b; };
    // With false the orders are shown. In this mode the buttons are switched off during the work
    // and on again afterwards, through habilitarBotoes.
    abastecimento.previewAbastecimentoViagem({701, 702}, false);
    // The CT-e are handed to the report's query through key 5.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 5")).toString(),
              QStringLiteral("701,702"));
    EXPECT_EQ(botoes, (QList<bool>{false, true}));
    ASSERT_EQ(paginas.size(), 1u);
    const platform::RenderedReport& r = paginas[0];
    ASSERT_EQ(r.pageCount(), 3) << "the cancelled order and the one on an entry note are left out";
    // The three pages are orders 6281, 6282 and 6285. A full-tank order prints words in place of
    // its null quantity, and a quantity prints with a decimal comma and no idle zeros: 150 stays
    // "150" and 100.5 becomes "100,5".
    struct Caso {
        const char* combustivel;
        const char* quantidade;
        bool divisoria;
    } casos[] = {{"DIESEL S10", "COMPLETAR O TANQUE", true}, {"DIESEL S500", "150 LITROS", false},
                 {"ARLA 32", "100,5 LITROS", true}};
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const QStringList textos = r.pageTexts(p);
        EXPECT_TRUE(textos.contains(QStringLiteral("ORDEM DE ABASTECIMENTO")));
        EXPECT_TRUE(textos.contains(QString::fromLatin1(casos[p].quantidade))) << textos.join('|').toStdString();
        EXPECT_TRUE(textos.contains(QString::fromLatin1(casos[p].combustivel)));
        // The first driver has the lower id but was inserted second, so the expected name does not
        // follow the order of insertion.
        EXPECT_TRUE(textos.contains(QStringLiteral("PRIMEIRO MOTORISTA")));
        EXPECT_TRUE(textos.contains(QStringLiteral("CPF: 111.222.333-44")));
        EXPECT_TRUE(textos.contains(QStringLiteral("XYZ8A18")));
        EXPECT_TRUE(textos.contains(QStringLiteral("19/12/2026")));
        bool divisoria = false;
        // The divider exists in the layout of the page and is shown or hidden, so its visible mark
        // is read from the rendered page: shown on the first and third, hidden on the second.
        for (const platform::PlacedElement& e : r.pages[p])
            if (e.element.name == u"ppLinhaDivisoria") divisoria = e.element.visible;
        EXPECT_EQ(divisoria, casos[p].divisoria);
    }
    const QString texto = PdfTexto(pdf);
    // The exported file is checked as well, since the rendering above is a separate pass over the
    // report.
    EXPECT_EQ(texto.count(QStringLiteral("ORDEM DE ABASTECIMENTO")), 3);
    EXPECT_TRUE(texto.contains(QStringLiteral("COMPLETAR O TANQUE")));
    EXPECT_TRUE(texto.contains(QStringLiteral("150 LITROS")));

    // Printed: no buttons touched; a CT-e of no trip has nothing to print.
    abastecimento.previewAbastecimentoViagem({701}, true);
    EXPECT_EQ(impressoes, (QList<bool>{false, true}));
    EXPECT_EQ(botoes.size(), 2);
    // CT-e 703 is on no trip. The message is told and the output step is not reached, so the
    // number of recorded outputs stays at 2.
    abastecimento.previewAbastecimentoViagem({703}, true);
    EXPECT_EQ(ui.texts(), QStringList{U("Não foi Encontrado Dados para a Impressão!")});
    EXPECT_EQ(impressoes.size(), 2);
}

// "Documentos" on the console's CT-e tab: the ticked CT-e go to key 16 and the dialog opens over
// them; its letters printed, the entry notes follow.
TEST_F(DocumentosCTeTest, TheConsolesDocumentosOnTheCTeTabOpensTheDialog)
{
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000195"), QStringLiteral("grupo cte"),
                                        QStringLiteral("fretes"), QStringLiteral("senha-cte")}};
    // The group, user and password must be those given to servidor above, and the port is the one
    // it reports, so that the console of company 921 reaches this local service.
    banco().execute(QStringLiteral(R"(
        UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, edoc_grupo = 'grupo cte',
               edoc_usuario = 'fretes', edoc_senha = 'senha-cte', edoc_delimitador = '|'
         WHERE codigo_empresa = 921)"),
                    {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    frame::GravaClausulaInNumeros(banco(), 15, {701, 702, 703});
    // The recorder is not handed to the window; creating it before the printing is enough for the
    // reports to reach it.
    ImpressoraGravada impressora;
    console::ConfiguracaoEdoc configuracao;
    configuracao.tempoLimiteMs = 20000;
    console::TF_eDoc janela(nullptr, configuracao);
    // The console gets its CT-e and document behaviour by these installations, so both come before
    // gerenciarCTe opens it.
    cte::InstalaCTe(janela);
    outputs::InstalaDocumentos(janela);
    test::ScriptedUi ui;
    QStringList visto, chave16Lida;
    // Modal handlers are used in the order they are given: this one serves the console window and
    // the next the dialog it opens. Both must be registered before gerenciarCTe, because the
    // second window opens while the first handler is still running.
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<console::TF_eDoc&>(d);
        platform::Query& q = *j.Q_Cte;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            // 701 and 702 are ticked and 703 is not, so key 16 must later hold exactly the first
            // two. The value is set between edit and post, as the query keeps its changes row by
            // row.
            q.field(QStringLiteral("SEL")).setValue(q.field(QStringLiteral("ID_CTE")).asInteger() == 703 ? 0 : 1);
            q.post();
        }
        j.btnDocumentos->click();
        return int(QDialog::Accepted);
    });
    QStringList modais;
    ui.onModal([&](QDialog& d) {
        modais << QString::fromUtf8(d.metaObject()->className());
        auto* dialogo = qobject_cast<TF_eDocImpressaoDocumentos*>(&d);
        EXPECT_NE(dialogo, nullptr) << d.metaObject()->className();
        // With an unexpected window the handler ends it as rejected, so the test fails with the
        // class name instead of using a null pointer.
        if (!dialogo) return int(QDialog::Rejected);
        EXPECT_EQ(d.windowTitle(), U("Impressão de Documentos"));
        // The boxes are read before the test changes them, which shows the state the dialog opened
        // with.
        visto = caixas(*dialogo);
        chave16Lida << banco().scalar(QStringLiteral("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 16")).toString();
        dialogo->chkContrato->setChecked(false);
        dialogo->chkDeclaracao->setChecked(false);
        dialogo->chkAbastecimento->setChecked(false);
        dialogo->B_Imprime->click();
        return int(QDialog::Accepted);
    });
    janela.gerenciarCTe();
    EXPECT_EQ(ui.modalRuns(), 2) << ui.texts().join('|').toStdString() << " " << modais.join('|').toStdString();
    EXPECT_EQ(chave16Lida, QStringList{QStringLiteral("701,702")});
    EXPECT_EQ(visto, (QStringList{"chkContrato:on+", "chkDeclaracao:on+", "chkCartaFrete:on+", "chkAbastecimento:on+"}));
    EXPECT_TRUE(ui.texts().contains(U("Processo Concluído!"))) << ui.texts().join('|').toStdString();
    EXPECT_EQ(emissoes(8018), 1);
    // 701's letter, a page for each of its two cargo rows.
    EXPECT_EQ(impressora.impressos, (QStringList{"Carta Frete:2"})) << "the letter printed on the current printer";
    // Nothing in the test asks for the entry note, so the console itself must have made it once
    // the dialog closed.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(id_cte::text, ',') FROM tulva_fis_pkg_cte.chamada WHERE tipo = 'N'")).toString(),
              QStringLiteral("701")) << "the printed letter's entry note after the dialog";
}

// A detail query of a contract takes its master row's NUMERO: it fails only for CT-e 702, whose
// row is told while the other rows go on; a model whose only query has no master in the model
// produces nothing and says nothing.
TEST_F(DocumentosCTeTest, ADetailReadsItsMastersRowAndAFailingDetailIsToldForItsRow)
{
    // In the first case the division gives 1 / (701 - 702) = -1 for CT-e 701 and 1 / 0, an error,
    // for 702. In the second, query 81 points to master 999, which the model does not have, so the
    // contract has no query to start from.
    struct Caso {
        const char* nome;
        const char* preparo;
        QStringList arquivos;
        int avisos;
    } casos[] = {
        {"the detail fails for 702 only",
         "INSERT INTO tulva.modelo_documento_query VALUES (83, 8, 'DIVIDE', "
         "'SELECT 1 / (CAST(:NUMERO AS integer) - 702) AS x', 81, 0)",
         {"contrato-701.odt", "declaracao-701.odt", "declaracao-702.odt"}, 1},
        {"no top-level query", "UPDATE tulva.modelo_documento_query SET id_query_master = 999 WHERE id_modelo_documento_query = 81",
         {"declaracao-701.odt", "declaracao-702.odt"}, 0},
    };
    chave16({701, 702});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        banco().execute(QString::fromUtf8(c.preparo));
        test::ScriptedUi ui;
        TF_eDocImpressaoDocumentos dialogo;
        dialogo.Software = QStringLiteral("OPENOFFICE");
        dialogo.chkCartaFrete->setChecked(false);
        dialogo.chkAbastecimento->setChecked(false);
        dialogo.B_Visualiza->click();
        const QStringList textos = ui.texts();
        // One message for each failure plus the closing one.
        ASSERT_EQ(textos.size(), c.avisos + 1) << textos.join('|').toStdString();
        for (int i = 0; i < c.avisos; ++i)
            EXPECT_TRUE(textos[i].startsWith(U("Não foi possível acessar o modelo do OpenOffice."))) << textos[i].toStdString();
        EXPECT_EQ(textos.last(), U("Processo Concluído!"));
        QStringList arquivos;
        for (const QString& d : dialogo.DocOpenOffice) arquivos << QFileInfo(d).fileName();
        EXPECT_EQ(arquivos, c.arquivos);
        // The counter is 4 in both cases although three or two documents are left: it counts the
        // rows worked through, not the documents made.
        EXPECT_EQ(dialogo.cont, 4);
        // Looks at the folder itself, so a contract written and then dropped from the dialog's
        // list would still be found.
        const QStringList deixados = QDir(frame::PastaPrivadaUsuario()).entryList({QStringLiteral("contrato-*.odt")}, QDir::Files);
        EXPECT_EQ(deixados, arquivos.filter(QStringLiteral("contrato-"))) << "a failed or empty merge leaves no document";
        if (!c.arquivos.isEmpty() && c.arquivos[0] == u"contrato-701.odt") {
            EXPECT_EQ(TextoDocumento(dialogo.DocOpenOffice[0]), U("Contrato do CT-e 701 com FRIGORIFICO REMETENTE SA."));
        }
        // The savepoint does not cover files. The contract of 701 left by the first case would be
        // taken for a leftover of the second, which expects none.
        for (const QString& d : dialogo.DocOpenOffice) QFile::remove(d);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The declaration's top-level query gives two rows a CT-e; its detail (and the detail's own
// detail, stored before it) is read once at each of them with that row's fields, and the merge
// is the same as without them.
TEST_F(DocumentosCTeTest, EachTopLevelRowReadsItsDetailsAgainWithItsFields)
{
    // A record of each read, numbered in order. Being created inside the transaction, the table
    // goes with the rollback.
    banco().execute(QStringLiteral("CREATE TEMP TABLE lidos (ordem serial, id bigint, linha text)"));
    // Each detail inserts a row as it is read, so reading it leaves a trace. FILHA takes the
    // fields of the declaration's row and returns its text with a plus; NETA takes that result and
    // records it under id 0. FILHA's id 180 is lower than its master's 181, so the order of ids
    // cannot be the order of reading.
    for (const char* comando : {
             "INSERT INTO tulva.modelo_documento_query VALUES (180, 18, 'FILHA', "
             "'WITH r AS (INSERT INTO lidos (id, linha) VALUES (:ID, :LINHA) RETURNING linha) SELECT linha || ''+'' AS neta_de FROM r', 181, 0)",
             "INSERT INTO tulva.modelo_documento_query VALUES (185, 18, 'NETA', "
             "'WITH r AS (INSERT INTO lidos (id, linha) VALUES (0, :NETA_DE) RETURNING 1) SELECT count(*) AS n FROM r', 180, 0)",
         })
        banco().execute(QString::fromUtf8(comando));
    chave16({701, 702});
    test::ScriptedUi ui;
    TF_eDocImpressaoDocumentos dialogo;
    dialogo.Software = QStringLiteral("OPENOFFICE");
    dialogo.chkContrato->setChecked(false);
    dialogo.chkCartaFrete->setChecked(false);
    dialogo.chkAbastecimento->setChecked(false);
    dialogo.B_Visualiza->click();
    EXPECT_EQ(ui.texts(), QStringList{U("Processo Concluído!")});
    QStringList textos;
    for (const QString& d : dialogo.DocOpenOffice) textos << TextoDocumento(d);
    // The details bring no field that the model uses, so the texts equal those of the plain run.
    EXPECT_EQ(textos, (QStringList{U("Declaração do CT-e 701: primeira / extra"), U("Declaração do CT-e 702: primeira / extra")}));
    // For 701 the first row gives "701:primeira", then its detail's detail "0:primeira+", and only
    // then comes the second row; 702 repeats this. A detail read once for the whole query, or
    // twice for a row, would change the list.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(id || ':' || linha, ',' ORDER BY ordem) FROM lidos")).toString(),
              QStringLiteral("701:primeira,0:primeira+,701:segunda,0:segunda+,702:primeira,0:primeira+,702:segunda,0:segunda+"));
    // The run creates its query objects under the dialog with names beginning with RB, so any left
    // over would be found here.
    EXPECT_TRUE(dialogo.findChildren<platform::Query*>(QRegularExpression(QStringLiteral("^RB"))).isEmpty())
        << "the run's query objects are freed";
}

// The declaration as a report model: each CT-e's report previewed over its own rows; a report
// whose query fails is told for its row (its sources freed without touching the failed
// transaction) and the next rows go on.
TEST_F(DocumentosCTeTest, AReportModelIsPreviewedForEachCTeAndAFailingOneIsToldForItsRow)
{
    // The model column holds bytes, so the JSON layout is converted before it is stored. Its data
    // entry names the query LINHAS, and the detail band repeats for each row of it.
    banco().execute(QStringLiteral(R"(UPDATE tulva.modelo_documento SET tipo = 'R', modelo = convert_to(:d, 'UTF8')
                                       WHERE id_modelo_documento = 18)"),
                    {{QStringLiteral("d"), QStringLiteral(R"({"title": "Declaração", "margins": [10, 10, 10, 10], "data": "LINHAS",
        "bands": {"detail": {"height": 6, "elements": [{"kind": "field", "rect": [0, 0, 40, 5], "field": "LINHA"}]}}})")}});
    struct Caso {
        const char* nome;
        const char* preparo;
        int erros;
        // Two rows of 6 mm fit on one page, so each CT-e gives a preview of a single page.
        std::vector<int> paginas;
    } casos[] = {
        {"previewed", "", 0, {1, 1}},
        {"its query fails", "UPDATE tulva.modelo_documento_query SET comando_sql = 'SELECT * FROM tabela_que_nao_existe' "
                            "WHERE id_modelo_documento_query = 181", 2, {}},
    };
    chave16({701, 702});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        if (*c.preparo) banco().execute(QString::fromUtf8(c.preparo));
        test::ScriptedUi ui;
        test::AnsweringPrintServices impressora;
        TF_eDocImpressaoDocumentos dialogo;
        dialogo.Software = QStringLiteral("OPENOFFICE");
        dialogo.chkCartaFrete->setChecked(false);
        dialogo.chkAbastecimento->setChecked(false);
        dialogo.B_Visualiza->click();
        const QStringList textos = ui.texts();
        // The broken query belongs to the declaration, so it fails once for each CT-e: two
        // messages and the closing one.
        ASSERT_EQ(textos.size(), c.erros + 1) << textos.join('|').toStdString();
        EXPECT_EQ(textos.last(), U("Processo Concluído!"));
        // One entry for each preview, holding its number of pages; a report that fails adds none.
        EXPECT_EQ(impressora.previewPages, c.paginas);
        QStringList arquivos;
        for (const QString& d : dialogo.DocOpenOffice) arquivos << QFileInfo(d).fileName();
        EXPECT_EQ(arquivos, (QStringList{"contrato-701.odt", "contrato-702.odt"})) << "the contracts go on";
        // The search is over QObject and not only queries, so the data sources of the report are
        // covered too, after a failure as well as after a preview.
        EXPECT_TRUE(dialogo.findChildren<QObject*>(QRegularExpression(QStringLiteral("^RB"))).isEmpty());
        // The contracts shown in this case are files and would survive the rollback to the
        // savepoint.
        for (const QString& d : dialogo.DocOpenOffice) QFile::remove(d);
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}
