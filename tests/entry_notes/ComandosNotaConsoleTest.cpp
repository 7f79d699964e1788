// The console's commands on its current note over the seed notas_entrada: the print through the
// configured routine reached among the library's exports (handed the console, from which it reads
// the matrix printer and the note) and through the outside emitter's text of kind "ES" (the seed
// texto_emissor_nota_entrada, the text read back against the note's rows), the document manager
// opened on the note's NF-e with the outgoing notes' steps acting against the emission server's
// stand-in, the positioning on a Multi CT-e row whose CT-e has a note, and a cancel the package
// refuses. Each test runs inside a unit rolled back at its end.
#include "ConsoleEntradaSupport.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/TF_DetailGrid2.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Ansi.h"
#include "platform/Exports.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace tulva;
using namespace Qt::StringLiterals;
using entry_notes::list::TF_Nota_Entrada_Novo;

namespace {

// What the configured routine found behind the address it was handed.
struct Chamada {
    const TF_Nota_Entrada_Novo* console = nullptr;
    const platform::MatrixPrinter* impressora = nullptr;
    int nota = 0;
};
QList<Chamada> gChamadas;

void ImprimeEntradaTeste(void* contexto)
{
    TF_Nota_Entrada_Novo* console = *static_cast<TF_Nota_Entrada_Novo**>(contexto);
    gChamadas.append({console, &console->RDprint, console->Q_Nota_Entrada().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger()});
}

void ImprimeEntradaQueFalha(void*) { throw platform::Error(u"impressora sem papel"_s); }

// The library's exports as a test holds them: the routines of the entry-note layout, and one of
// another kind under a name the setting could hold.
const platform::ExportEntry kRotinas[] = {
    {"ex_imprime_entrada_teste", platform::ExportKind::ImpressaoNotaEntrada, reinterpret_cast<void*>(&ImprimeEntradaTeste)},
    {"ex_imprime_entrada_falha", platform::ExportKind::ImpressaoNotaEntrada, reinterpret_cast<void*>(&ImprimeEntradaQueFalha)},
    {"ex_imprime_saida_teste", platform::ExportKind::ImpressaoNotaSaida, reinterpret_cast<void*>(&ImprimeEntradaTeste)},
};

class ComandosNota : public test::ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        unidade_ = std::make_unique<platform::Transaction>(banco());
    }
    void TearDown() override { unidade_.reset(); }
    std::unique_ptr<platform::Transaction> unidade_;
};

TEST_F(ComandosNota, TheConfiguredRoutineIsHandedTheConsoleAndReadsItsPrinterAndNote)
{
    const platform::ExportTable antes = platform::exportTable();
    platform::setExportTable(kRotinas);
    struct Restaura {
        platform::ExportTable t;
        ~Restaura() { platform::setExportTable(t); }
    } restaura{antes};
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8002));
    ASSERT_NE(q.field(u"IMPRIME_NOTA"_s).asInteger(), 1);
    const QString semNFe = u"Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria de nota de entrada, codigo "_s +
                           q.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).asString() + u", deve ser marcada."_s;
    const QString semRotina = u"Não foi possível executar a impressão da nota!"_s;
    struct Caso {
        const char* nome;
        const char* rotina;
        int utilizaNfe, ambiente;
        bool chamada;
        QStringList textos;
    } casos[] = {
        {"without NF-e, the routine's name with blanks around it", "  ex_imprime_entrada_teste ", 0, 1, true, {}},
        {"NF-e in homologation: the category's refusal, then the routine", "ex_imprime_entrada_teste", 1, 2, true, {semNFe}},
        {"NF-e in production: no routine", "ex_imprime_entrada_teste", 1, 1, false, {semNFe}},
        {"a name of another kind of routine", "ex_imprime_saida_teste", 0, 1, false, {semRotina}},
        {"a name in another case", "EX_IMPRIME_ENTRADA_TESTE", 0, 1, false, {semRotina}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        gChamadas.clear();
        banco().execute(u"UPDATE tulva.config_tulva SET imprime_nota_entrada = :r"_s, {{u"r"_s, QString::fromLatin1(caso.rotina)}});
        c->utiliza_nfe = caso.utilizaNfe;
        c->tipo_ambiente = caso.ambiente;
        test::ScriptedUi ui;
        ui.onModal([](QDialog&) { return int(QDialog::Accepted); });
        c->b_imprime_notaClick();
        EXPECT_EQ(ui.texts(), caso.textos);
        ASSERT_EQ(gChamadas.size(), caso.chamada ? 1 : 0);
        if (caso.chamada) {
            EXPECT_EQ(gChamadas[0].console, c.get());
            EXPECT_EQ(gChamadas[0].impressora, &c->RDprint);
            EXPECT_EQ(gChamadas[0].nota, 8002);
        }
    }
    // A failure inside the routine is its own: it reaches the caller, not the routine's box.
    banco().execute(u"UPDATE tulva.config_tulva SET imprime_nota_entrada = 'ex_imprime_entrada_falha'"_s);
    c->utiliza_nfe = 0;
    test::ScriptedUi ui;
    ui.onModal([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_THROW(c->b_imprime_notaClick(), platform::Error);
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u'|').toStdString();
}

TEST_F(ComandosNota, PositioningOnACteWithItsNoteListsTheNoteOpensAnOpenOrDivergentOneAndPutsTheBarBack)
{
    // A detail window in the slot, so that "&Altera" acts; the test sees what it is opened on.
    entry_notes::Fabricas().detalhe = [](entry_notes::ListaNotasEntrada& lista) {
        return new frame::TF_DetailGrid2(lista.janelaLista());
    };
    auto c = Abre();
    entry_notes::Fabricas().detalhe = {};
    PeriodoDosDocumentos(*c);
    struct Caso {
        const char* situacao;
        bool abre;
    } casos[] = {{"A", true}, {"D", true}, {"F", false}, {"C", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.situacao);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = :s WHERE sequencial_nota_entrada = 8016"_s,
                        {{u"s"_s, QString::fromLatin1(caso.situacao)}});
        c->pgPrincipal->setCurrentWidget(c->tsMultiCte);
        c->btnLocalizaClick(true);
        ASSERT_TRUE(c->Q_MultiCTE->locate(u"ID_ITEM_MULTICTE"_s, 9102)); // the CT-e of note 8016
        ASSERT_EQ(c->Q_MultiCTE->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 8016);
        c->ComboCampo->setCurrentText(u"Documento"_s);
        c->ComboOperador->setCurrentText(u"="_s);
        c->Word_Search->setText(u"2016"_s);
        test::ScriptedUi ui;
        int aberta = 0;
        bool emEdicao = false;
        ui.onModal([&](QDialog& d) {
            auto& detalhe = dynamic_cast<frame::TF_DetailGrid2&>(d);
            if (detalhe.MainTable) aberta = detalhe.MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger();
            emEdicao = c->Q_Nota_Entrada().editing();
            return int(QDialog::Rejected);
        });
        c->btnPosicinarInconcistencia->click();
        EXPECT_EQ(c->pgPrincipal->currentWidget(), c->tsNotasEntrada);
        EXPECT_EQ(Notas(*c), QSet<int>{8016}) << "the notes tab searched by the CT-e's key";
        EXPECT_EQ(c->Q_Nota_Entrada().field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 8016);
        EXPECT_EQ(ui.modalRuns(), caso.abre ? 1 : 0);
        if (caso.abre) {
            EXPECT_EQ(aberta, 8016);
            EXPECT_TRUE(emEdicao) << "opened for editing";
        }
        EXPECT_FALSE(c->Q_Nota_Entrada().editing()) << "the closed window leaves the row as it was";
        EXPECT_EQ(c->ComboCampo->currentText(), u"Documento"_s);
        EXPECT_EQ(c->ComboOperador->currentText(), u"="_s);
        EXPECT_EQ(c->Word_Search->text(), u"2016"_s);
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
    }
}

TEST_F(ComandosNota, TheDocumentManagerOpensOnTheNotesNFeAndItsPrintReachesTheServer)
{
    host::ServicoEmissaoLocal servidor{{u"11810001000118"_s, u"MATRIZ"_s, u"edoc"_s, u"segredo-81"_s}};
    banco().execute(uR"(INSERT INTO tulva_nfe.parametros (codigo_empresa) SELECT 81
                         WHERE NOT EXISTS (SELECT 1 FROM tulva_nfe.parametros WHERE codigo_empresa = 81))"_s);
    banco().execute(uR"(UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, edoc_grupo = 'MATRIZ',
                               edoc_usuario = 'edoc', edoc_senha = 'segredo-81', edoc_delimitador = '|'
                         WHERE codigo_empresa = 81)"_s,
                    {{u"porta"_s, QString::number(servidor.porta())}});
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020));
    ASSERT_EQ(q.field(u"ID_NOTA_FISCAL"_s).asInteger(), 8020);
    const QString chave = banco().scalar(u"SELECT chave_acesso FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 8020"_s).toString();
    ASSERT_EQ(chave.size(), 44);

    test::ScriptedUi ui;
    QString aba;
    int nota = 0;
    ui.onModal([&](QDialog& d) {
        auto& edoc = dynamic_cast<fiscal_docs::console::TF_eDoc&>(d);
        aba = edoc.PageControl->currentWidget()->objectName();
        nota = edoc.Q_NFe->field(u"ID_NOTA_FISCAL"_s).asInteger();
        // "Imprime", as the outgoing notes' steps install it: the note's key sent to the server.
        edoc.btnImprime->click();
        return int(QDialog::Accepted);
    });
    c->BtneDoc->click();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(aba, u"TabSheetNFe"_s);
    EXPECT_EQ(nota, 8020);
    QStringList impressas;
    for (const auto& chamada : servidor.chamadas())
        if (chamada.caminho == u"/ManagerAPIWeb/nfe/imprime") impressas << chamada.campo(u"ChaveNota"_s);
    EXPECT_EQ(impressas, QStringList{chave});
    // The list read again.
    EXPECT_TRUE(q.active());
    EXPECT_TRUE(Notas(*c).contains(8020));

    // An empty list: the refusal's box, no manager.
    q.close();
    test::ScriptedUi vazio;
    c->BtneDoc->click();
    EXPECT_EQ(vazio.texts(), QStringList{u"Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"_s});
    EXPECT_EQ(vazio.modalRuns(), 0);
}

TEST_F(ComandosNota, PrintOfANoteWhoseCategoryPrintsWritesTheEmittersTextOfTheNote)
{
    test::Semeia(banco(), "texto_emissor_nota_entrada");
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The text-file emitter writing into the test's folder, without the check print.
    banco().execute(uR"(UPDATE tulva_ven.parametros SET pasta_destino_nfe = :pasta, tipo_emissor = 2, imprime_danfe_conferencia = 0
                         WHERE codigo_empresa = 81)"_s,
                    {{u"pasta"_s, pasta.path()}});
    banco().execute(u"UPDATE tulva.config_tulva SET imprime_nota_entrada = NULL"_s);
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8042));
    ASSERT_EQ(q.field(u"IMPRIME_NOTA"_s).asInteger(), 1);
    c->utiliza_nfe = 1;
    c->tipo_ambiente = 1; // production: the emitter's text alone, no configured routine
    test::ScriptedUi ui;
    ui.onModal([](QDialog&) { return int(QDialog::Accepted); });
    c->b_imprime_notaClick();
    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(ui.texts(), QStringList{u"Arquivo "_s + arquivos[0] + u" gerado com sucesso!\rSalvo em: "_s + pasta.path()});
    QFile arquivo(QDir(pasta.path()).filePath(arquivos[0]));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The records, each "TAG|field|...|" ended by a carriage return.
    QList<QStringList> registros;
    for (const QString& linha : platform::fromAnsi(arquivo.readAll()).split(u'\r', Qt::SkipEmptyParts))
        registros << linha.chopped(1).split(u'|');
    const auto doTag = [&](const char* tag) {
        QList<QStringList> r;
        for (const QStringList& reg : registros)
            if (reg.first() == QLatin1String(tag)) r << reg;
        return r;
    };
    ASSERT_EQ(doTag("A").size(), 1) << "one note";

    // The note's rows as the database holds them.
    const platform::Result nota = banco().exec(uR"(
        SELECT n.chave_acesso_nfe, n.nota_entrada, to_char(n.total_produtos, 'FM9999990.00'), to_char(n.valor_total, 'FM9999990.00'),
               tulva.so_numero(ent.cpf_cnpj), ent.nome, tulva.so_numero(e.cgc)
          FROM tulva_mat.nota_entrada n
          JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
          JOIN tulva_ven.entidade ent ON ent.id_entidade = f.id_entidade
          JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
         WHERE n.sequencial_nota_entrada = 8042)"_s);
    ASSERT_EQ(nota.rowCount(), 1);
    const QString chave = nota.value(0, 0).toString();
    // The key is the company's own of the note's number, its check digit holding.
    EXPECT_EQ(chave, test::ChaveAcesso(u"50"_s, u"2612"_s, nota.value(0, 6).toString(), u"55"_s, u"1"_s, u"1042"_s, u"1"_s, u"8042"_s));
    EXPECT_EQ(doTag("A")[0].value(2), u"NFe"_s + chave);
    const QStringList b = doTag("B").value(0);
    EXPECT_EQ(b.value(7), nota.value(0, 1).toString()) << "nNF";
    EXPECT_EQ(b.value(10), u"0"_s) << "an entry note";
    EXPECT_EQ(b.value(14), chave.right(1)) << "cDV";
    EXPECT_EQ(doTag("C02").value(0).value(1), nota.value(0, 6).toString()) << "the company issues it";
    EXPECT_EQ(doTag("E02"), (QList<QStringList>{{u"E02"_s, nota.value(0, 4).toString()}})) << "the supplier's entity";
    EXPECT_EQ(doTag("E").value(0).value(1), nota.value(0, 5).toString());

    // One item record a row of the note, in material order, with its quantity, price and value.
    const platform::Result itens = banco().exec(uR"(
        SELECT i.codigo_material::text, to_char(i.codigo_natureza_operacao, 'FM0000'), i.unidade_entrada,
               to_char(i.quantidade, 'FM9999990.0000'), to_char(i.valor_unitario, 'FM9999990.0000'), to_char(i.valor_total, 'FM9999990.00')
          FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = 8042 ORDER BY i.codigo_material)"_s);
    const QList<QStringList> is = doTag("I");
    ASSERT_EQ(is.size(), itens.rowCount());
    for (int i = 0; i < itens.rowCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(is[i].value(1), itens.value(i, 0).toString());
        EXPECT_EQ(is[i].value(7), itens.value(i, 1).toString());
        EXPECT_EQ(is[i].value(8), itens.value(i, 2).toString());
        EXPECT_EQ(is[i].value(9), itens.value(i, 3).toString());
        EXPECT_EQ(is[i].value(10), itens.value(i, 4).toString());
        EXPECT_EQ(is[i].value(11), itens.value(i, 5).toString());
    }
    // The totals: the ICMS of the note's tax line, its products and its total.
    const platform::Result icms = banco().exec(uR"(
        SELECT to_char(sum(base_calculo), 'FM9999990.00'), to_char(sum(imposto_creditado), 'FM9999990.00')
          FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8042 AND codigo_tipo_imposto = 1)"_s);
    const QStringList w02 = doTag("W02").value(0);
    EXPECT_EQ(w02.value(1), icms.value(0, 0).toString());
    EXPECT_EQ(w02.value(2), icms.value(0, 1).toString());
    EXPECT_EQ(w02.value(5), nota.value(0, 2).toString());
    EXPECT_EQ(w02.value(14), nota.value(0, 3).toString());
    // The run is logged against the entry note.
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 8042"_s).toInt(), 1);
}

TEST_F(ComandosNota, ACancelThePackageRefusesUndoesOnlyItsOwnUnitAndLeavesTheListAsItWas)
{
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    ASSERT_TRUE(q.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8009));
    // Work of the session's own unit before the command, and the note gone meanwhile (another
    // user's delete): the package refuses it.
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET observacoes = 'antes do cancelamento' WHERE sequencial_nota_entrada = 8002"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8009"_s);
    test::ScriptedUi ui;
    ui.answer(QMessageBox::Yes);
    EXPECT_THROW(c->b_cancela_notaClick(), platform::DatabaseError);
    EXPECT_EQ(ui.texts(), QStringList{u"Confirma o cancelamento da Nota de Entrada? "_s});
    // Only the command's unit is undone: the session goes on and keeps its earlier work.
    EXPECT_EQ(banco().scalar(u"SELECT observacoes FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8002"_s).toString(),
              u"antes do cancelamento"_s);
    EXPECT_TRUE(q.active());
    EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 8009) << "the list not reopened";
}

} // namespace
