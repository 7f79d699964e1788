// The import's hand-over to the entry-note windows headless on real PostgreSQL (seeds
// notas_entrada and importacao_xml, the remembered mappings of category 9181): the console made
// by the test makes its detail window and its XML import dialog; the NF-e nfe400_mapeamento.xml is
// fetched by key from the emission server's stand-in, saved in the newest import form, and handed
// over: closed by the detail's close command to "F", the console's list reopened on that note
// alone whatever its situation and date, the detail opened on it, the form closed; a close the
// SEFAZ situation refuses marks the note as imported with inconsistencies; a failed hand-over
// leaves one note and the form's "&Importar" disabled, a second save storing nothing. The same
// document destined to the company and generated from the console's "Importação XML" tab through
// base/'s import slot is handed over to that console alike; the NF-e 3.10 fixture saved in the
// middle form is handed over open, without the close command.
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"
#include "entry_notes/xml_import/ImportacaoPelaJanela.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ErrosCapturados.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "ConsoleImportacao.h"
#include "LembradosImportacao.h"
#include "SessaoImportacao.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const QString kChave = u"50261211222333000181550010000006011000006015"_s;

QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

// The fixture with its products' total the sum of its items and its first item without discount,
// so that the close's validation finds no divergence and the note closes to "F".
QByteArray Documento()
{
    QByteArray d = Fixture("nfe400_mapeamento.xml");
    d.replace("<vProd>3180.00</vProd>", "<vProd>750.00</vProd>");
    d.replace("<vUnTrib>1.0000000000</vUnTrib><vDesc>10.00</vDesc>", "<vUnTrib>1.0000000000</vUnTrib>");
    return d;
}

class EntregaNotaImportada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        config_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        biblioteca_ = new test::BibliotecaConectada;
        test::SemeiaSeFaltar(banco(), "notas_entrada", u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001"_s);
        test::SemeiaSeFaltar(banco(), "importacao_xml", u"SELECT count(*) FROM tulva_ven.entidade WHERE id_entidade = 9101"_s);
        servidor_ = new host::ServicoEmissaoLocal({u"98765432000110"_s, u"G1"_s, u"usr"_s, u"s3nh@"_s});
    }
    static void TearDownTestSuite()
    {
        delete servidor_;
        delete biblioteca_;
        delete config_;
    }
    void SetUp() override
    {
        banco().execute(u"BEGIN"_s);
        for (const char* sql : kLembrados) banco().execute(QString::fromUtf8(sql));
        test::PreparaConsoleImportacao(banco(), servidor_->porta());
        servidor_->defineDocumento({.chave = kChave, .xml = QString::fromUtf8(Documento())});
        test::AbreConsoleImportacao(console, detalhe, dialogo);
        if (HasFatalFailure()) return;
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas() = {};
        entry_notes::ImportadaComInconsistencia = false;
        entry_notes::NotaGeradaPorXML = false;
        banco().execute(u"ROLLBACK"_s);
    }
    static platform::Connection& banco() { return biblioteca_->banco(); }

    // The document's import form as the user fills it: the entry date, category 9181, the third
    // item's material 91503 with ICMS "020" and IPI "053", one title of the document's total.
    static void Preenche(JanelaImportacao& janela)
    {
        test::MapeiaDocumento(janela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        MotorImportacao& m = janela.motor();
        platform::MemDataset& t = m.RxMTitulos;
        t.emptyTable();
        t.append();
        t[u"Fornecedor"_s].setValue(9111.0);
        t[u"DataVencimento"_s].setValue(QDate(2027, 1, 9));
        t[u"Valor"_s].setValue(3331.20);
        t[u"Adiantamento"_s].setValue(0);
        t[u"SequencialTitulo"_s].setValue(0);
        t[u"Aprovado"_s].setValue(0);
        t.post();
    }

    // What the detail showed when the import opened it on the note.
    struct Detalhe {
        bool aberto = false;
        double nota = 0;
        QString situacao;
        bool painelVisivel = true;
    };
    // One import through the dialog: the key typed, "&Importa", the form filled and its
    // "&Importar" pressed (`naJanela` runs after, with the form still up); the detail's modal
    // run recorded (or raising `falhaDetalhe`). The errors the save raised.
    QStringList Importa(Detalhe& visto, const QString& falhaDetalhe = {},
                        const std::function<void(JanelaImportacao&)>& naJanela = {}, const QString& retrato = {})
    {
        test::ErrosCapturados erros;
        roteiro.onModal([&](QDialog& d) {
            auto* janela = qobject_cast<JanelaImportacao*>(&d);
            EXPECT_NE(janela, nullptr);
            if (!janela) return int(QDialog::Rejected);
            Preenche(*janela);
            roteiro.onModal([&](QDialog& aberto) -> int {
                EXPECT_EQ(&aberto, detalhe);
                visto.aberto = true;
                visto.nota = detalhe->MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asFloat();
                visto.situacao = detalhe->MainTable->field(u"SITUACAO"_s).asString();
                visto.painelVisivel = janela->pnlGerandoNota->isVisible();
                if (!retrato.isEmpty()) {
                    // The opening maximises the window, which offscreen is only the size its
                    // layout asks: the picture takes a fixed, readable geometry.
                    detalhe->setWindowState(Qt::WindowNoState);
                    detalhe->setGeometry(0, 0, 1280, 800);
                    EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->width() == 1280 && detalhe->height() == 800; }, 5000));
                    test::SalvaRetrato(*detalhe, retrato);
                }
                if (!falhaDetalhe.isEmpty()) throw platform::Error(falhaDetalhe);
                detalhe->Cancela();
                return int(QDialog::Rejected);
            });
            janela->B_Grava->click();
            if (naJanela) naJanela(*janela);
            return int(QDialog::Rejected);
        });
        dialogo->edt_ChaveAcesso->setText(kChave);
        try {
            dialogo->B_ImportaClick();
        } catch (const platform::Abort&) {
        }
        return erros.textos();
    }
    static QStringList Notas()
    {
        return banco()
            .scalar(u"SELECT string_agg(sequencial_nota_entrada || ':' || situacao, ',' ORDER BY sequencial_nota_entrada) "
                    u"FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = :chave"_s,
                    {{u"chave"_s, kChave}})
            .toString()
            .split(u',', Qt::SkipEmptyParts);
    }
    // The console's list: its keys, and whether it was opened for every situation without period.
    QString Lista() const
    {
        platform::Query& q = console->Q_Nota_Entrada();
        QStringList chaves;
        for (int i = 0; i < q.recordCount(); ++i) chaves << QString::number(q.valueAt(i, q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s)).toLongLong());
        QString situacoes;
        for (const char* p : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA", "AG_ANALISE", "ANALISADO"})
            situacoes += q.param(QString::fromLatin1(p)).value().toString();
        return chaves.join(u',') + u" "_s + situacoes + u" "_s + q.param(u"ELIMINAR_FILTRO_DATA"_s).value().toString();
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    TF_Dados_XML_Novo* dialogo = nullptr;
    test::ScriptedUi roteiro;

    inline static test::BibliotecaConectada* biblioteca_ = nullptr;
    inline static host::ServicoEmissaoLocal* servidor_ = nullptr;
    inline static QTemporaryDir* config_ = nullptr;
};

TEST_F(EntregaNotaImportada, TheNFeImportedFromTheListIsClosedListedWithEverySituationAndOpenedInTheDetail)
{
    // The list as the user left it: closed notes only, a period the note's entry date is outside.
    for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                         console->CkbDenegadas, console->ChkAgAnalise, console->ChkAnalisado})
        c->setChecked(false);
    // Whether "Aguarde, criando nota!" shows while the list is reopened on the note.
    platform::Query& lista = console->Q_Nota_Entrada();
    const platform::Dataset::Event aposAbrir = lista.afterOpen;
    std::optional<bool> painelNaEntrega;
    lista.afterOpen = [&](platform::Dataset& d) {
        if (JanelaImportacao* j = dialogo->janelaImportacao()) painelNaEntrega = j->pnlGerandoNota->isVisible();
        if (aposAbrir) aposAbrir(d);
    };
    Detalhe visto;
    bool fechada = false;
    const QStringList erros = Importa(visto, {}, [&](JanelaImportacao& j) { fechada = !j.isVisible(); },
                                      u"detalhe-nota-entrada-importada.png"_s);
    lista.afterOpen = aposAbrir;
    EXPECT_EQ(painelNaEntrega, std::optional<bool>(true)) << "the panel shown while the note is handed over";
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const QStringList notas = Notas();
    ASSERT_EQ(notas.size(), 1) << notas.join(u',').toStdString();
    const QString nota = notas.first().section(u':', 0, 0);
    EXPECT_EQ(notas.first().section(u':', 1).toStdString(), "F") << "closed by the detail's close command";
    EXPECT_EQ(Lista().toStdString(), (nota + u" SSSSSSSS 1"_s).toStdString());
    EXPECT_TRUE(visto.aberto);
    EXPECT_EQ(QString::number(visto.nota, 'f', 0), nota) << "the detail opened on the note";
    EXPECT_EQ(visto.situacao.toStdString(), "F");
    EXPECT_FALSE(visto.painelVisivel) << "the panel hidden once the note is handed over";
    EXPECT_TRUE(fechada) << "the import form closed";
    EXPECT_FALSE(entry_notes::ImportadaComInconsistencia);
    EXPECT_TRUE(roteiro.texts().contains(u"Documento 601 - Dados Importados com sucesso."_s)) << roteiro.texts().join(u'|').toStdString();
}

TEST_F(EntregaNotaImportada, AStoredNoteTheCloseRefusesIsImportedWithInconsistencies)
{
    // The key cancelled at SEFAZ: the close of an imported note refuses it.
    banco().execute(u"UPDATE tulva.config_tulva SET valida_situacao_ne_fechamento = 1"_s);
    banco().execute(u"INSERT INTO tulva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, "
                    u"cnpj_emitente, nome_emitente, valor_total, dhemi, tipo_consulta) VALUES (9145, 91, :chave, 'CANCELADA', '1', 601, "
                    u"'11222333000181', 'INSUMOS PANTANAL LTDA', 3331.20, timestamp '2026-12-05', 'NFE')"_s,
                    {{u"chave"_s, kChave}});
    Detalhe visto;
    bool fechada = false;
    const QStringList erros = Importa(visto, {}, [&](JanelaImportacao& j) { fechada = !j.isVisible(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const QStringList notas = Notas();
    ASSERT_EQ(notas.size(), 1) << notas.join(u',').toStdString();
    EXPECT_EQ(notas.first().section(u':', 1).toStdString(), "A") << "stored, not closed";
    EXPECT_TRUE(entry_notes::ImportadaComInconsistencia);
    EXPECT_TRUE(roteiro.texts().contains(u"Documento 601 - Importado com inconsistências!"_s)) << roteiro.texts().join(u'|').toStdString();
    EXPECT_TRUE(visto.aberto) << "the detail opened on the note all the same";
    EXPECT_EQ(visto.situacao.toStdString(), "A");
    EXPECT_TRUE(fechada);
}

TEST_F(EntregaNotaImportada, AFailedHandOverLeavesOneNoteAndTheFormSavesNoMore)
{
    Detalhe visto;
    bool habilitado = true, aberta = false;
    QString segunda;
    const QStringList erros = Importa(visto, u"detalhe indisponível"_s, [&](JanelaImportacao& j) {
        aberta = j.isVisible();
        habilitado = j.B_Grava->isEnabled();
        EXPECT_FALSE(j.pnlGerandoNota->isVisible()) << "the panel hidden after the failure too";
        // Pressed again, and the save asked directly: nothing is stored a second time.
        j.B_Grava->click();
        try {
            j.motor().B_GravaClick(j.motor());
        } catch (const platform::Abort&) {
            segunda = u"<abort>"_s;
        } catch (const std::exception& e) {
            segunda = platform::MensagemDe(e);
        }
    });
    const QStringList notas = Notas();
    ASSERT_EQ(notas.size(), 1) << notas.join(u',').toStdString();
    const QString nota = notas.first().section(u':', 0, 0);
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_EQ(erros.first().toStdString(), (u"Erro ao importar nota 601 - detalhe indisponível\rA nota de entrada "_s + nota
                                            + u" já foi gravada por esta importação."_s)
                                               .toStdString());
    EXPECT_TRUE(aberta) << "the form stays open";
    EXPECT_FALSE(habilitado) << "its \"&Importar\" disabled";
    EXPECT_TRUE(segunda.startsWith(u"Erro ao importar nota 601 - "_s)) << segunda.toStdString();
    EXPECT_EQ(Notas().size(), 1);
}

// The NF-e 3.10 fixture fetched by key through the console's dialog and saved in the middle form:
// its note handed over to the console without the close command (that form's finish has none),
// left open, the list on it, the detail opened on it and the form closed.
TEST_F(EntregaNotaImportada, TheMiddleFormsNoteIsHandedOverOpenToTheList)
{
    const QString chave = u"50160511222333000181550010000003101000003108"_s;
    // Without its second item's ICMS ST, which the average-cost refresh's item post refuses
    // without a format (the import stores none).
    QByteArray documento = Fixture("nfe310.xml");
    documento.replace("<vICMSST>21.42</vICMSST>", "<vICMSST>0.00</vICMSST>");
    documento.replace("<vST>21.42</vST>", "<vST>0.00</vST>");
    documento.replace("<vNF>838.92</vNF>", "<vNF>817.50</vNF>");
    servidor_->defineDocumento({.chave = chave, .xml = QString::fromUtf8(documento)});
    Detalhe visto;
    bool fechada = false;
    test::ErrosCapturados erros;
    roteiro.onModal([&](QDialog& d) {
        auto* janela = qobject_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*>(&d);
        EXPECT_NE(janela, nullptr) << "the middle form for an NF-e 3.10";
        if (!janela) return int(QDialog::Rejected);
        // The entry date, category 9181 and its mapping, the two items' materials and the second
        // one's CFOP and situations.
        MotorImportacao& m = janela->motor();
        janela->edt_Data->setDate(QDate(2026, 12, 10));
        janela->edt_CategoriaEntrada->setText(u"9181"_s);
        // Leaving the box: the category step maps the items.
        janela->edt_CategoriaEntrada->onExit(*janela->edt_CategoriaEntrada);
        EXPECT_EQ(m.RxMemoryData.recordCount(), 2);
        test::CompletaItensNfeAntiga(m);
        roteiro.onModal([&](QDialog& aberto) -> int {
            EXPECT_EQ(&aberto, detalhe);
            visto.aberto = true;
            visto.nota = detalhe->MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asFloat();
            visto.situacao = detalhe->MainTable->field(u"SITUACAO"_s).asString();
            visto.painelVisivel = janela->pnlGerandoNota->isVisible();
            detalhe->Cancela();
            return int(QDialog::Rejected);
        });
        janela->B_Grava->click();
        fechada = !janela->isVisible();
        return int(QDialog::Rejected);
    });
    dialogo->edt_ChaveAcesso->setText(chave);
    try {
        dialogo->B_ImportaClick();
    } catch (const platform::Abort&) {
    }
    EXPECT_TRUE(erros.textos().isEmpty()) << erros.textos().join(u'\n').toStdString();
    const platform::Result notas = banco().exec(
        u"SELECT sequencial_nota_entrada, situacao FROM tulva_mat.nota_entrada WHERE chave_acesso_nfe = :chave"_s, {{u"chave"_s, chave}});
    ASSERT_EQ(notas.rowCount(), 1);
    const QString nota = QString::number(notas.value(0, 0).toLongLong());
    EXPECT_EQ(notas.value(0, 1).toString().toStdString(), "A") << "handed over without the close command";
    EXPECT_EQ(Lista().toStdString(), (nota + u" SSSSSSSS 1"_s).toStdString());
    EXPECT_TRUE(visto.aberto);
    EXPECT_EQ(QString::number(visto.nota, 'f', 0), nota) << "the detail opened on the note";
    EXPECT_EQ(visto.situacao.toStdString(), "A");
    EXPECT_FALSE(visto.painelVisivel);
    EXPECT_TRUE(fechada) << "the import form closed by the hand-over";
    EXPECT_FALSE(entry_notes::ImportadaComInconsistencia);
    EXPECT_TRUE(roteiro.texts().contains(u"Documento 310 - Dados Importados com sucesso."_s)) << roteiro.texts().join(u'|').toStdString();
}

// The generation refuses to start inside an open unit, so this suite commits what the fixture
// set up and what the import stores; registered last, it runs after the suite above, on this
// program's own cluster, which the run drops at its end.
class GeracaoEntregaNota : public EntregaNotaImportada {
protected:
    void SetUp() override
    {
        EntregaNotaImportada::SetUp();
        banco().execute(u"COMMIT"_s);
        RegistraImportacaoDocumento();
    }
    void TearDown() override
    {
        entry_notes::FabricaImportacao() = nullptr;
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas() = {};
        entry_notes::ImportadaComInconsistencia = false;
        entry_notes::NotaGeradaPorXML = false;
    }
};

// The document destined to company 91 and downloaded (its stored text and its row on "Importação
// XML"), marked and generated by "&Gerar Nota Entrada": the import form shown through base/'s
// slot as xml_import fills it, saved, and the note handed over to the console that generated it.
TEST_F(GeracaoEntregaNota, TheDestinedNFeGeneratedFromTheConsoleIsClosedAndTheListOnIt)
{
    banco().execute(u"INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) VALUES (9146, :chave, :xml)"_s,
                    {{u"chave"_s, kChave}, {u"xml"_s, QString::fromUtf8(Documento())}});
    banco().execute(u"INSERT INTO tulva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, "
                    u"cnpj_emitente, nome_emitente, valor_total, dhemi, tipo_consulta, xml_download, xml_exportado, arquivo_xml_invalido, "
                    u"cienciaoperacao_confirmada) VALUES (9146, 91, :chave, 'AUTORIZADA', '1', 601, '11222333000181', "
                    u"'INSUMOS PANTANAL LTDA', 3331.20, timestamp '2026-12-05 09:00', 'NFE', 'S', 'N', 'N', 'N')"_s,
                    {{u"chave"_s, kChave}});
    console->pgPrincipal->setCurrentWidget(console->tsImportacaoXML);
    console->cxDataInicial->setDate(QDate(2026, 12, 5));
    console->cxDataFinal->setDate(QDate(2026, 12, 5));
    console->Word_Search->clear();
    console->btnLocalizaClick(true);
    ASSERT_EQ(console->Q_ImportaXML->recordCount(), 1);
    console->b_SelecionarTodos->click();

    Detalhe visto;
    bool fechada = false;
    test::ErrosCapturados erros;
    roteiro.onModal([&](QDialog& d) {
        auto* janela = qobject_cast<JanelaImportacao*>(&d);
        EXPECT_NE(janela, nullptr);
        if (!janela) return int(QDialog::Rejected);
        Preenche(*janela);
        roteiro.onModal([&](QDialog& aberto) -> int {
            EXPECT_EQ(&aberto, detalhe);
            visto.aberto = true;
            visto.nota = detalhe->MainTable->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asFloat();
            visto.situacao = detalhe->MainTable->field(u"SITUACAO"_s).asString();
            visto.painelVisivel = janela->pnlGerandoNota->isVisible();
            detalhe->Cancela();
            return int(QDialog::Rejected);
        });
        janela->B_Grava->click();
        fechada = !janela->isVisible();
        return int(QDialog::Rejected);
    });
    console->b_importa_nota->click();
    EXPECT_TRUE(erros.textos().isEmpty()) << erros.textos().join(u'\n').toStdString();
    const QStringList notas = Notas();
    ASSERT_EQ(notas.size(), 1) << notas.join(u',').toStdString();
    const QString nota = notas.first().section(u':', 0, 0);
    EXPECT_EQ(notas.first().section(u':', 1).toStdString(), "F") << "closed by the detail's close command";
    EXPECT_EQ(Lista().toStdString(), (nota + u" SSSSSSSS 1"_s).toStdString()) << "the generating console's list on the note";
    EXPECT_TRUE(visto.aberto);
    EXPECT_EQ(QString::number(visto.nota, 'f', 0), nota) << "the detail opened on the note";
    EXPECT_EQ(visto.situacao.toStdString(), "F");
    EXPECT_FALSE(visto.painelVisivel);
    EXPECT_TRUE(fechada) << "the import form closed by the hand-over";
    EXPECT_FALSE(entry_notes::ImportadaComInconsistencia);
    EXPECT_TRUE(roteiro.texts().contains(u"Documento 601 - Dados Importados com sucesso."_s)) << roteiro.texts().join(u'|').toStdString();
    EXPECT_EQ(console->Q_ImportaXML->recordCount(), 0) << "the search after the run: the key has its note";
}

} // namespace
