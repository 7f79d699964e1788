// "Gerar Arquivo" end to end: the console, the detail form and the writer, headless.
#include "GeracaoSupport.h"
#include "RemessaFixture.h"
#include "SicoobFixture.h"
#include "collection_files/base/TCF_Preview7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "collection_files/remessa/EscritorCnab400.h"
#include "collection_files/remessa/GeracaoArquivo.h"
#include "collection_files/remessa/HomologacaoRemessa.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"
#include "frame/Texto.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "tulvacob/Rotinas.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

using namespace tulva;

namespace {

// Returns normally without writing, which lets a test tell "the writer ended" from "the file
// exists".
void semArquivo(void*) {}
// Fails by exception; the WriterRaises case expects this text to reach the user.
void falha(void*) { throw platform::Error(QStringLiteral("Disco cheio")); }

// The library's writers, as it exports them, and two that fail.
const std::vector<platform::ExportEntry> kEscritores = [] {
    const auto daBiblioteca = cob::EscritoresRemessa();
    std::vector<platform::ExportEntry> escritores(daBiblioteca.begin(), daBiblioteca.end());
    // The table holds untyped pointers, so the function's address has to be cast; both extra
    // writers take a single void*.
    escritores.push_back({"ex_gera_remessa_cobranca_mudo", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&semArquivo)});
    escritores.push_back({"ex_gera_remessa_cobranca_falha", platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&falha)});
    return escritores;
}();

// Puts account 102 and its remittance 801 in a known state before each test, and gives tests a way
// to drive the console and the detail form without a user. Tests change the account, bank or
// titles first and then call gera, so a setting that a test alters should be reset in SetUp.
class GeracaoJanelas : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        // Writers are looked up by the name stored in the account, so the table must be in place
        // before a generation starts.
        platform::setExportTable(kEscritores);
        platform::Connection& b = Banco();
        test::CriaCadastrosRemessa(b);
        test::Semeia(b, {"empresa_permitida", "instrucoes_banco_1"});
        // Instructions go before the titles they refer to, and all rows are removed before being
        // inserted again, so a run that stopped halfway doesn't block the next one.
        b.execute(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 800 AND 899"));
        b.execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 102"));
        b.execute(QStringLiteral("DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 102"));
        b.execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 800 AND 899"));
        // The baseline that the tests depart from: the 240-position writer, no folder of its own
        // (so the save dialog is used), remittance type TM and the collection component switched
        // off.
        b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_cnab240', "
                                 "layout_remessa = 0, diretorio_remessa_conta = NULL, tipo_remessa = 'TM', utiliza_cobrebemx = 0 "
                                 "WHERE sequencial_conta_corrente = 102"));
        // The component tests store a layout in the bank's row, which would otherwise carry over.
        b.execute(QStringLiteral("UPDATE tulva_fin.banco SET layout_arquivo_remessa = NULL WHERE codigo_banco = 1"));
        // No file name, send date or user is given, so these columns start out null and the tests
        // can tell whether a generation recorded anything.
        b.execute(QStringLiteral("INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, "
                                 "data, numero_remessa) VALUES (801, 1, 1, 102, '2026-03-04 15:40', 2)"));
        // Title 800 gets number 150 and title 801 gets 151. homologacao = 1 lets them pass the
        // check that SpeciesNotHomologated trips.
        for (int t = 800; t < 802; ++t)
            test::CriaTitulo(b, t, 150 + t - 800, QStringLiteral("codigo_banco = 1, sequencial_conta_corrente = 102, homologacao = 1"));
        // One instruction per title, of kinds 1 and 2, both in remittance 801. Tests that expect a
        // count of two depend on this pair.
        test::CriaInstrucao(b, 8010, 800, 1, 801);
        test::CriaInstrucao(b, 8011, 801, 2, 801);
    }

    void TearDown() override
    {
        // Takes the two failing writers out of reach before the base class cleans up, so later
        // tests don't find them.
        platform::setExportTable({});
        CobConectada::TearDown();
    }

    // Opens the remittance of the account (by its number) in the detail form and presses
    // "Gerar Arquivo"; `janela` answers the modal window the generation opens, when there is one.
    void gera(test::ScriptedUi& ui, const QString& conta = QStringLiteral("5555"), double sequencialRemessa = 801,
              std::function<int(QDialog&)> janela = {})
    {
        auto c = std::make_unique<cob::remessa::TF_ArquivoRemessa>();
        c->show();
        c->EDT_ContaCorrente->setText(conta);
        // The search runs from the field's exit handler, which is called by hand below, so both
        // the text and this flag have to be set first.
        c->V_PesquisarConta = true;
        // Account 100 has the same number: out of the way while the console finds 102.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'N' WHERE sequencial_conta_corrente = 100"));
        c->EDT_ContaCorrenteExit();
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 100"));
        c->Main_CDS->first();
        // The console lists the account's remittances, and the form opens the current one.
        // Stopping here avoids generating a file for the wrong remittance.
        ASSERT_EQ(c->Main_CDS->field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat(), sequencialRemessa);
        // The lambda captures by reference, so it has to run during the click on B_Altera below,
        // while ui and janela are still in scope.
        ui.onModal([&](QDialog& d) {
            // Casting to a reference throws if some other dialog opened, so a wrong window can't
            // pass unnoticed.
            auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
            f.show();
            // Queued before the click because b_Enviar doesn't return until the generation,
            // including its inner window, has ended.
            if (janela) ui.onModal(janela);
            f.b_Enviar->click();
            // Closes the form with the same result whether or not a file was made; tests judge by
            // messages, disk and database.
            return int(QDialog::Rejected);
        });
        c->B_Altera->click();
    }

    // The titles of the remittance that carry a remittance type (the last of the closing steps).
    int titulosCarimbados()
    {
        return Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber "
                                             "WHERE sequencial_titulo_receber IN (800, 801) AND tipo_remessa IS NOT NULL")).toInt();
    }

    // A new fixture object is built for each test, so the folder starts empty and is deleted with
    // its contents afterwards.
    QTemporaryDir pasta;
};

TEST_F(GeracaoJanelas, GeneratesTheFebrabanFileAndRecordsTheRemittance)
{
    test::ScriptedUi ui;
    const QString caminho = pasta.filePath(QStringLiteral("CB0403.REM"));
    // The dialog's answer and the message answers are scripted beforehand, in the order in which
    // the windows appear.
    ui.saveAs(caminho);
    ui.answer(QMessageBox::Ok);  // completion
    ui.answer(QMessageBox::Yes); // the chosen folder becomes the remittance folder
    gera(ui);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Processo de Geração do Arquivo concluído!"))) << ui.texts().join(u'|').toStdString();
    const QList<QByteArray> registros = test::Registros(test::LeArquivo(caminho));
    // Two titles at three records each make 6, plus a header and a trailer for both the file and
    // the batch: 10 in all.
    ASSERT_EQ(registros.size(), 10);
    // In the FEBRABAN layout this reads bank 001, batch 0001, record type 3, sequence 00001,
    // segment P, then movement 01. The second title's P record is three further on, hence index 5
    // and sequence 00004, with movement 02.
    EXPECT_TRUE(registros[2].startsWith("0010001300001P 01"));
    EXPECT_TRUE(registros[5].startsWith("0010001300004P 02"));
    const auto r = Banco().exec(QStringLiteral("SELECT nome_arquivo, data_envio, usuario FROM tulva_fin.remessa WHERE sequencial_remessa = 801"));
    // The full path is stored, not just the file name.
    EXPECT_EQ(r.value(0, 0).toString(), caminho);
    EXPECT_FALSE(r.isNull(0, 1));
    EXPECT_FALSE(r.isNull(0, 2));
    // The folder was null at the start, so this value comes from the Yes given above.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT diretorio_remessa_conta FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 102")).toString(),
              pasta.path());
}

// Repeats the whole flow with a bank's own writer in the 400-position layout, where the account
// must also carry the company's code at the bank.
TEST_F(GeracaoJanelas, BancoDoBrasilCnab400GoesTheWholeRoad)
{
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_brasil', "
                                   "layout_remessa = 1, codigo_empresa_banco = '1234567' WHERE sequencial_conta_corrente = 102"));
    test::ScriptedUi ui;
    const QString caminho = pasta.filePath(QStringLiteral("CB0403.REM"));
    ui.saveAs(caminho);
    ui.answer(QMessageBox::Ok);
    ui.answer(QMessageBox::Yes);
    gera(ui);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Processo de Geração do Arquivo concluído!"))) << ui.texts().join(u'|').toStdString();
    const QList<QByteArray> registros = test::Registros(test::LeArquivo(caminho));
    // A header, at least one record for each of the two titles, and a trailer; a title may take
    // more than one record, so the exact number is left open.
    ASSERT_GE(registros.size(), 4);
    for (const QByteArray& r : registros) EXPECT_EQ(r.size(), 400) << r.constData();
    EXPECT_TRUE(registros.first().startsWith("01REMESSA")) << registros.first().constData();
    EXPECT_TRUE(registros[1].startsWith("7")) << registros[1].constData();
    EXPECT_TRUE(registros.last().startsWith("9")) << registros.last().constData();
    // The trailer ends in its own sequence number, which equals the number of records: a file of 4
    // ends in 000004.
    EXPECT_EQ(registros.last().right(6), QByteArray::number(registros.size()).rightJustified(6, '0'));
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT nome_arquivo FROM tulva_fin.remessa WHERE sequencial_remessa = 801")).toString(), caminho);
}

// Sicoob's writer makes both of its files from the account's layout: the console, the detail
// form, the file on disk and the remittance recorded.
TEST_F(GeracaoJanelas, SicoobGoesTheWholeRoadUnderEitherLayout)
{
    test::CriaCadastrosSicoob(Banco());
    // Removed first, because the fixture inserts a remittance with this same key.
    Banco().execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_remessa = 860"));
    test::CriaRemessaSicoob(Banco(), 860, QStringLiteral("homologacao = 1"));
    // The same remittance goes through the same writer twice, and only layout_remessa changes.
    // Layout 0 gives 10 records of 240 bytes, layout 1 gives 4 of 400: header, two titles and
    // trailer.
    const struct {
        int layout;
        int largura;
        int registros;
        // Kept as bytes because the file isn't UTF-8: \xC7 is the Latin-1 Ç. The literal is split
        // after it, since A is a hexadecimal digit and would otherwise be read as part of the
        // escape.
        QByteArray header;
        QByteArray detalhe;
    } casos[] = {
        {0, 240, 10, "75600000", "7560001300001P 01"},
        {1, 400, 4, "01REMESSA01COBRAN\xC7" "A", "102"},
    };
    for (const auto& c : casos) {
        // Adds the layout to any failure message, which would otherwise not say which pass it came
        // from.
        SCOPED_TRACE(c.layout);
        // Without this the second pass could succeed on the values that the first one recorded.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.remessa SET nome_arquivo = NULL, usuario = NULL, data_envio = NULL "
                                       "WHERE sequencial_remessa = 860"));
        // The first pass ends by storing the chosen folder in the account. Left there, it would
        // bring up the dialog that asks only a name, and the scripted save path would not be used.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET layout_remessa = :l, diretorio_remessa_conta = NULL "
                                       "WHERE sequencial_conta_corrente = 156"), {{QStringLiteral("l"), c.layout}});
        test::ScriptedUi ui;
        // Both passes share one folder, so the layout goes into the name: CB05030.REM and
        // CB05031.REM. The second pass then can't read the first one's file.
        const QString caminho = pasta.filePath(QStringLiteral("CB0503%1.REM").arg(c.layout));
        ui.saveAs(caminho);
        ui.answer(QMessageBox::Ok);
        ui.answer(QMessageBox::Yes);
        gera(ui, QStringLiteral("75600"), 860);
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Processo de Geração do Arquivo concluído!"))) << ui.texts().join(u'|').toStdString();
        const QList<QByteArray> registros = test::Registros(test::LeArquivo(caminho));
        ASSERT_EQ(registros.size(), c.registros);
        for (const QByteArray& r : registros) EXPECT_EQ(r.size(), c.largura) << r.constData();
        EXPECT_TRUE(registros[0].startsWith(c.header)) << registros[0].constData();
        // A 240 file has a file header and a batch header before the first title; a 400 file has
        // just one header.
        EXPECT_TRUE(registros[c.layout == 0 ? 2 : 1].startsWith(c.detalhe));
        const auto r = Banco().exec(QStringLiteral("SELECT nome_arquivo, data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 860"));
        EXPECT_EQ(r.value(0, 0).toString(), caminho);
        EXPECT_FALSE(r.isNull(0, 1));
    }
}

TEST_F(GeracaoJanelas, RefusedFileRecordsNothingAndLeavesNoFile)
{
    // Layout 2 is one that this writer turns down, so the stop comes from the writer after the
    // path has already been chosen.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 102"));
    test::ScriptedUi ui;
    ui.saveAs(pasta.filePath(QStringLiteral("CB0403.REM")));
    // No message answers are scripted because neither the completion message nor the folder
    // question should be reached.
    gera(ui);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Layout não disponível para o Banco informado."))) << ui.texts().join(u'|').toStdString();
    // Hidden files are listed too, so a temporary file left under a dotted name would also fail
    // the test.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Banco().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 801")).isNull());
}

TEST_F(GeracaoJanelas, NameWithAFolderIsRefusedInTheAccountsFolderDialog)
{
    // With a folder in the account, the generation asks only for a file name in its own dialog,
    // the one this test has to reach.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET diretorio_remessa_conta = :p WHERE sequencial_conta_corrente = 102"),
                    {{QStringLiteral("p"), pasta.path()}});
    test::ScriptedUi ui;
    auto c = std::make_unique<cob::remessa::TF_ArquivoRemessa>();
    c->show();
    c->EDT_ContaCorrente->setText(QStringLiteral("5555"));
    c->V_PesquisarConta = true;
    // Account 100 has the same number: out of the way while the console finds 102.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'N' WHERE sequencial_conta_corrente = 100"));
    c->EDT_ContaCorrenteExit();
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 100"));
    c->Main_CDS->first();
    // The checks on the dialog live inside a handler. If the dialog never opened they would be
    // skipped silently, so the flag proves that they ran.
    bool dialogoVisto = false;
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<cob::remessa::TF_ArquivoRemessaDetalhe&>(d);
        f.show();
        // Registered from inside the first handler, so that it answers the dialog opened by
        // b_Enviar and not the detail form itself.
        ui.onModal([&](QDialog& arquivo) {
            dialogoVisto = true;
            arquivo.show();
            test::SalvaRetrato(arquivo, "salvar-arquivo.png");
            auto* edt = arquivo.findChild<QLineEdit*>(QStringLiteral("edtArquivo"));
            // The name would lead one level above the account's folder, so accepting it would put
            // the file elsewhere.
            edt->setText(QStringLiteral("../fora.REM"));
            arquivo.findChild<QPushButton*>(QStringLiteral("B_OK"))->click();
            // After OK the dialog must not count as accepted; the refusal happens in the dialog,
            // before any writer is called.
            EXPECT_FALSE(arquivo.result() == QDialog::Accepted);
            // Ends the dialog as a cancel, so the name typed above can't lead to a file.
            return int(QDialog::Rejected);
        });
        f.b_Enviar->click();
        return int(QDialog::Rejected);
    });
    c->B_Altera->click();
    EXPECT_TRUE(dialogoVisto);
    EXPECT_TRUE(ui.texts().contains(cob::remessa::kNomeArquivoRecusado)) << ui.texts().join(u'|').toStdString();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(Banco().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 801")).isNull());
}

// A homologated pair whose wallet changed since its key was stored: the generation is refused
// with the message, then the report of the divergences; no file, nothing recorded, and the
// check leaves no divergence behind.
TEST_F(GeracaoJanelas, ChangedWalletOfAHomologatedPairShowsTheReportAndRecordsNothing)
{
    {
        // The key as the account gives it now, stored with another wallet code.
        platform::Query remessa(cob::Global_Library->DBXConnection);
        // The key is built by the same function and queries that the application offers, not
        // written out by hand, so it differs from the current one only where this test changes it.
        remessa.setSql(cob::remessa::SqlRemessaCNAB400());
        remessa.bind(QStringLiteral("SEQUENCIAL_REMESSA"), 801).bind(QStringLiteral("CODIGO_BANCO"), 1).open();
        platform::Query contaBanco(cob::Global_Library->DBXConnection);
        contaBanco.setSql(cob::remessa::SqlBanco());
        contaBanco.bind(QStringLiteral("CODIGO_BANCO"), 1).bind(QStringLiteral("SEQUENCIAL_CONTA"), 102).open();
        QStringList partes = cob::remessa::MontaChaveHomologacao(remessa, contaBanco).split(u'|');
        // The two ASSERTs pin the key's shape: 76 parts, with the wallet, 9, at index 29. If the
        // key gains or loses a part, the test stops here instead of altering some other field.
        ASSERT_EQ(partes.size(), 76);
        ASSERT_EQ(partes[29], QStringLiteral("9"));
        partes[29] = QStringLiteral("8");
        // The key is stored encrypted, so the altered text goes through Criptografa first.
        // homologado = 'S' makes the pair count as approved, which is what gives a differing key
        // its meaning.
        Banco().execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente,
                                                      homologado, chave_remessa_retorno, versao_chave_remessa_ret)
            VALUES (9800, 1, 102, 'S', :chave, 1))"),
            {{QStringLiteral("chave"), frame::Criptografa(QStringLiteral("E"), partes.join(u'|'), QString())}});
    }
    // The history may already hold rows, so the test compares with this count and not with zero.
    const int historico = Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.historico_homologacao")).toInt();
    test::ScriptedUi ui;
    const QString caminho = pasta.filePath(QStringLiteral("CB0403.REM"));
    ui.saveAs(caminho);
    QStringList mensagensAntes;
    QStringList paginas;
    gera(ui, QStringLiteral("5555"), 801, [&](QDialog& d) { // the report's preview
        // Taken at the moment the preview opens, which proves that the message came before the
        // report and not after it.
        mensagensAntes = ui.texts();
        auto* previa = dynamic_cast<cob::TCF_Preview7*>(&d);
        EXPECT_NE(previa, nullptr);
        if (previa) {
            previa->show();
            test::SalvaRetrato(*previa, "previa.png");
        }
        // If the pages are of another type the list stays empty, and the count of "Carteira" below
        // fails.
        if (previa)
            if (const auto* r = dynamic_cast<const platform::RenderedReport*>(previa->Paginas()))
                for (int p = 0; p < r->pageCount(); ++p) paginas += r->pageTexts(p);
        return int(QDialog::Accepted);
    });
    // One run for the detail form and one for the preview; a further window would show up here.
    EXPECT_EQ(ui.modalRuns(), 2);
    // value() returns an empty string for an index out of range, so with no message at all the
    // comparison fails cleanly.
    EXPECT_EQ(mensagensAntes.value(mensagensAntes.size() - 1),
              QStringLiteral("Chave inválida! Não é possível gerar a remessa porque a parametrização homologada foi alterada!"))
        << mensagensAntes.join(u'|').toStdString();
    // One line per title of the pair (both rows carry the wallet).
    EXPECT_EQ(paginas.count(QStringLiteral("Carteira")), 2) << paginas.join(u'|').toStdString();
    // The report shows both sides of the divergence: 8 from the stored key and 9 from the account
    // as it is now.
    EXPECT_TRUE(paginas.contains(QStringLiteral("8")));
    EXPECT_TRUE(paginas.contains(QStringLiteral("9")));
    EXPECT_TRUE(paginas.contains(QStringLiteral("5555-3 - Cobrança BB")));
    EXPECT_FALSE(ui.texts().contains(QStringLiteral("Processo de Geração do Arquivo concluído!")));
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    const auto r = Banco().exec(QStringLiteral("SELECT nome_arquivo, data_envio, usuario FROM tulva_fin.remessa WHERE sequencial_remessa = 801"));
    EXPECT_TRUE(r.isNull(0, 0));
    EXPECT_TRUE(r.isNull(0, 1));
    EXPECT_TRUE(r.isNull(0, 2));
    // The save dialog had been answered with a path, yet its folder must not be stored when the
    // generation is refused.
    EXPECT_TRUE(Banco().scalar(QStringLiteral("SELECT diretorio_remessa_conta FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 102")).isNull());
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.historico_homologacao")).toInt(), historico);
    // The report's rows pass through this table, so an empty result shows that they were removed
    // or undone once the report was shown.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE sequencial_conta_corrente = 102")).toInt(), 0);
    EXPECT_EQ(titulosCarimbados(), 0);
    // Takes away the altered key so that it can't refuse generations in other tests that use
    // account 102.
    Banco().execute(QStringLiteral("DELETE FROM tulva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 102"));
}

// Accounts set to the collection component are written by our own layer: FEBRABAN 240 through
// the FEBRABAN writer; a layout the layer does not make is the component's failure.
TEST_F(GeracaoJanelas, ComponentAccountsAreWrittenByTheEngineLayer)
{
    struct Caso {
        const char* layout;
        bool gerado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"FEBRABAN240", true, "Processo de Geração do Arquivo concluído!"},
        {"CNAB400", false, "Não foi possível gerar o arquivo de remessa!"},
    };
    // The writer's name is cleared along with setting the flag, so a file can't come from a bank
    // routine by mistake.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 1, remessa_cobranca_eletronica = NULL "
                                   "WHERE sequencial_conta_corrente = 102"));
    for (const Caso& c : casos) {
        // Each case must start with nothing recorded, because the last check reads data_envio as
        // the sign of success.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.remessa SET data_envio = NULL, nome_arquivo = NULL WHERE sequencial_remessa = 801"));
        // A folder stored by the successful case would change which dialog the next one opens.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET diretorio_remessa_conta = NULL WHERE sequencial_conta_corrente = 102"));
        Banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET layout_arquivo_remessa = :l WHERE codigo_banco = 1"),
                        {{QStringLiteral("l"), QString::fromLatin1(c.layout)}});
        const QString caminho = pasta.filePath(QStringLiteral("CBX.REM"));
        // Both cases use the same path. Without the removal, the failing case would find the 10
        // records of the one before it.
        QFile::remove(caminho);
        test::ScriptedUi ui;
        ui.saveAs(caminho);
        gera(ui);
        EXPECT_TRUE(ui.texts().contains(QString::fromUtf8(c.mensagem))) << c.layout << ": " << ui.texts().join(u'|').toStdString();
        // Zero records stands for no file here: the failing layout must leave nothing readable at
        // the path.
        EXPECT_EQ(test::Registros(test::LeArquivo(caminho)).size(), c.gerado ? 10 : 0) << c.layout;
        EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 801")).isNull(),
                  !c.gerado) << c.layout;
    }
    // The layout belongs to the bank and not just to account 102, so it is put back for whoever
    // uses bank 1 next.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET layout_arquivo_remessa = NULL WHERE codigo_banco = 1"));
    Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET utiliza_cobrebemx = 0 WHERE sequencial_conta_corrente = 102"));
}

// Every way out of "Gerar Arquivo": the generated file and a cancelled file dialog run the
// closing steps, which stamp the titles with the account's remittance type; every stop leaves
// the titles as they were, records nothing and leaves no file.
struct Saida {
    // Also used as the test's name, for which GoogleTest requires unique names made of letters,
    // digits or underscores.
    const char* nome;
    // Runs after SetUp and may be empty. The folder is a parameter because the table is built
    // before any test's temporary folder exists.
    std::function<void(platform::Connection&, const QString& pasta)> prepara;
    const char* arquivo;  // what the save dialog answers; nullptr: the user cancels it
    const char* mensagem; // the start of a message shown; nullptr: no message at all
    // Kept apart from gera because the two can differ: cancelling the account folder's dialog
    // stamps the titles although no file is made.
    bool carimba;         // the closing steps ran
    bool gera;            // the file was written and the remittance recorded
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const Saida& s, std::ostream* os) { *os << s.nome; }

// The text goes into the statement as it stands, so callers write the quotes around string values
// themselves and can set several columns separated by commas.
void mudaConta(platform::Connection& b, const QString& atribuicoes)
{
    b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET ") + atribuicoes
              + QStringLiteral(" WHERE sequencial_conta_corrente = 102"));
}

// Cases run from the successful one through cancels and refusals to writers that fail. Cancelling
// is not treated alike everywhere: with an account folder it stamps the titles silently, while on
// a fresh form without one it gives "Diretório Inválido!" and stamps nothing.
const Saida kSaidas[] = {
    {"FileGenerated", {}, "CB0403.REM", "Processo de Geração do Arquivo concluído!", true, true},
    {"CancelledAccountFolderDialog",
     [](platform::Connection& b, const QString& pasta) {
         // The folder really exists here, so the name dialog opens and is left unanswered;
         // AccountFolderMissingOnDisk differs only in pointing to a folder that doesn't exist.
         b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET diretorio_remessa_conta = :p WHERE sequencial_conta_corrente = 102"),
                   {{QStringLiteral("p"), pasta}});
     },
     nullptr, nullptr, true, false},
    {"UnmappedInstructionKind", [](platform::Connection& b, const QString&) { test::CriaInstrucao(b, 8012, 800, 3, 801); },
     "CB0403.REM", "Atenção Existem Instruções de De/Para não parametrizadas", false, false},
    {"SpeciesNotHomologated",
     [](platform::Connection& b, const QString&) {
         // Only one of the two titles loses its mark, which shows that a single one is enough to
         // stop the whole remittance.
         b.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET homologacao = 0 WHERE sequencial_titulo_receber = 800"));
     },
     "CB0403.REM", "Não foi possível Gerar a Remessa porque ela contém títulos da Espécie de Cobrança", false, false},
    // A web-service account whose instruction kind goes to no occurrence of the service.
    {"WebKindWithoutOccurrence", [](platform::Connection& b, const QString&) { mudaConta(b, QStringLiteral("tipo_remessa = 'PM'")); },
     "CB0403.REM", "Esse Tipo de Instrução não esta Cadastrada! Verifique", false, false},
    {"EmptyRemittance",
     [](platform::Connection& b, const QString&) {
         // Selects by remittance, so the instructions of both titles leave the approved state and
         // nothing remains to be sent.
         b.execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET situacao_aprovacao = 'P' WHERE sequencial_remessa = 801"));
     },
     "CB0403.REM", "A remessa não tem títulos a enviar.", false, false},
    {"CancelledSaveDialogOfAFreshForm", {}, nullptr, "Diretório Inválido!", false, false},
    {"RefusedFileName", {}, "CB..REM", "O nome do arquivo não pode conter pastas", false, false},
    {"AccountFolderMissingOnDisk",
     [](platform::Connection& b, const QString& pasta) {
         // The stop comes even though no dialog answer is scripted, since the folder on disk is
         // checked as well as the name.
         b.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET diretorio_remessa_conta = :p WHERE sequencial_conta_corrente = 102"),
                   {{QStringLiteral("p"), pasta + QStringLiteral("/nao-existe")}});
     },
     nullptr, "Diretório Inválido!", false, false},
    {"WriterRefusesTheLayout", [](platform::Connection& b, const QString&) { mudaConta(b, QStringLiteral("layout_remessa = 2")); },
     "CB0403.REM", "Layout não disponível para o Banco informado.", false, false},
    {"NoWriterOfThatName",
     [](platform::Connection& b, const QString&) { mudaConta(b, QStringLiteral("remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_nenhum'")); },
     "CB0403.REM", "Não foi possível gerar o arquivo de remessa!", false, false},
    {"WriterLeavesNoFile",
     [](platform::Connection& b, const QString&) { mudaConta(b, QStringLiteral("remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_mudo'")); },
     "CB0403.REM", "Não foi possível gerar o arquivo de remessa!", false, false},
    {"WriterRaises",
     [](platform::Connection& b, const QString&) { mudaConta(b, QStringLiteral("remessa_cobranca_eletronica = 'ex_gera_remessa_cobranca_falha'")); },
     "CB0403.REM", "Disco cheio", false, false},
    {"ComponentFails",
     [](platform::Connection& b, const QString&) {
         // Sends the generation to the component layer with a layout it doesn't make. The bank's
         // row changes too, and SetUp resets both before the next case.
         mudaConta(b, QStringLiteral("utiliza_cobrebemx = 1, remessa_cobranca_eletronica = NULL"));
         b.execute(QStringLiteral("UPDATE tulva_fin.banco SET layout_arquivo_remessa = 'CNAB400' WHERE codigo_banco = 1"));
     },
     "CB0403.REM", "Não foi possível gerar o arquivo de remessa!", false, false},
};

// Inherits the whole fixture, so SetUp rebuilds the account, titles and remittance for each case
// and one case's changes don't reach the next.
class SaidasGeracao : public GeracaoJanelas, public ::testing::WithParamInterface<Saida> {};

TEST_P(SaidasGeracao, OnlyAGeneratedFileOrACancelledDialogStampsTheTitles)
{
    const Saida& s = GetParam();
    // Must come before gera, since the console and the form read the account and the titles from
    // the database.
    if (s.prepara) s.prepara(Banco(), pasta.path());
    test::ScriptedUi ui;
    // With no path scripted, the file dialog is left to end as cancelled.
    if (s.arquivo) ui.saveAs(pasta.filePath(QString::fromUtf8(s.arquivo)));
    // Only a completed generation asks these two questions.
    if (s.gera) {
        ui.answer(QMessageBox::Ok);  // completion
        ui.answer(QMessageBox::Yes); // the chosen folder becomes the remittance folder
    }
    gera(ui);
    const QStringList textos = ui.texts();
    const std::string mensagens = textos.join(u'|').toStdString();
    if (s.mensagem) {
        // Compared by its start, so a case can leave out the end of a message, as the one on
        // species not homologated does.
        const QString esperada = QString::fromUtf8(s.mensagem);
        EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.startsWith(esperada); })) << mensagens;
    } else {
        // Silence is checked as strictly as a message: a cancel in the account folder's dialog
        // must show nothing at all.
        EXPECT_TRUE(textos.isEmpty()) << mensagens;
    }
    // Looked for in all the cases, so a stop that also announced completion would fail.
    EXPECT_EQ(textos.contains(QStringLiteral("Processo de Geração do Arquivo concluído!")), s.gera) << mensagens;
    // The account's type, on both titles, or on neither.
    EXPECT_EQ(titulosCarimbados(), s.carimba ? 2 : 0);
    // Together with the count above, this shows that the stamp is the account's own TM from SetUp:
    // 2 and 2 when the closing steps ran, 0 and 0 when they didn't.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber "
                                            "WHERE sequencial_titulo_receber IN (800, 801) AND tipo_remessa = 'TM'")).toInt(),
              s.carimba ? 2 : 0);
    // Exactly one file after a success, so a leftover temporary beside the finished file would
    // fail as well.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).size(), s.gera ? 1 : 0);
    // The send date is filled in only when the file was made; a cancel that stamps the titles
    // still leaves it null.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT data_envio FROM tulva_fin.remessa WHERE sequencial_remessa = 801")).isNull(), !s.gera);
}

// Makes one separate test for each row of kSaidas, named after the row, so a single way out can be
// run with a filter.
INSTANTIATE_TEST_SUITE_P(Saidas, SaidasGeracao, ::testing::ValuesIn(kSaidas),
                         [](const ::testing::TestParamInfo<Saida>& i) { return std::string(i.param.nome); });

} // namespace
