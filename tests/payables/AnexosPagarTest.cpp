// A payable's attachments and an entry note's due dates: on the seeds "pagar" and
// "pagar_detalhe", through the detail window's "Anexos" tab and the real attachment dialog, an
// attachment stored with its bytes, the refusals (no file, no description, a file that cannot be
// read) leaving nothing, a change without a file keeping the bytes, a deletion (in return mode
// written at once and undone with the wizard), files opened through the tests' opener (a script
// saved and not opened); the entry note's attachments and its paying titles'; the due-date window.
#include "entry_notes/base/AnexosNotaEntrada.h"
#include "frame/Arquivos.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/detail/TF_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "DetalhePagarTeste.h"
#include "frame/Biblioteca.h"
#include "frame/TF_Erro.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "support/Programas.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tulva;
using namespace tulva::payables::detail;
using namespace Qt::StringLiterals;

namespace {

class AnexosPagar : public test::DetalhePagarTeste {
public:
    platform::Query& an() { return *d().Q_TituloPagarAnexos; }
    TF_Titulo_Pagar_Detalhe_Anexos& dlg() { return *d().F_Titulo_Pagar_Detalhe_Anexos; }
    int anexos(double chave)
    {
        return sql(u"SELECT count(*) FROM tulva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = :t"_s, {{u"t"_s, chave}}).toInt();
    }
    QByteArray bytes(double id)
    {
        return sql(u"SELECT arquivo FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :i"_s, {{u"i"_s, id}}).toByteArray();
    }
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    // The dialog shown by `botao`, `passo` running in it; with `erroEsperado` the error form that
    // comes up in it, its text returned.
    QString noDialogo(QPushButton* botao, const std::function<void()>& passo, bool erroEsperado = false)
    {
        QString erro;
        ui.onModal([&](QDialog&) {
            if (erroEsperado)
                ui.onModal([&](QDialog& j) {
                    if (auto* f = qobject_cast<frame::TF_Erro*>(&j)) erro = f->L_Mensagem->text();
                    return int(QDialog::Accepted);
                });
            passo();
            return int(QDialog::Rejected);
        });
        botao->click();
        return erro;
    }
    void descricao(const QString& texto)
    {
        dlg().edtDescricao->setFocus();
        dlg().edtDescricao->setPlainText(texto);
    }
    void clicaArquivo(platform::DBGrid* grade, int coluna)
    {
        const QModelIndex atual = grade->currentIndex();
        emit grade->clicked(grade->model()->index(atual.isValid() ? atual.row() : 0, coluna));
    }
    QString privado(const QString& nome) { return frame::PastaPrivadaUsuario() + u'/' + nome; }

    QTemporaryDir pasta;
};

// Title 15001 has none: a file chosen with the button and described is stored with its bytes in
// one unit; no file, no description and a file that cannot be read are refused and store nothing;
// a change without a new file keeps the bytes; a deletion asks and removes the row.
TEST_F(AnexosPagar, AnAttachmentIsStoredChangedAndDeleted)
{
    const QByteArray conteudo("%PDF-1.4\n\x00\xff binario", 22);
    const QString contrato = arquivo(u"contrato.pdf"_s, conteudo);
    altera(15001, "TS_Anexos", [&] {
        EXPECT_TRUE(d().B_AdicionaAnexos->isEnabled());
        EXPECT_FALSE(d().B_ModificaAnexos->isEnabled());
        EXPECT_FALSE(d().B_ExcluiAnexos->isEnabled());

        // The file chosen, then the save refused without a description, then saved.
        noDialogo(d().B_AdicionaAnexos, [&] {
            EXPECT_EQ(dlg().windowTitle(), u"Título Pagar Detalhe Anexos"_s);
            EXPECT_TRUE(dlg().arquivoAnexado.isEmpty());
            ui.saveAs(contrato);
            dlg().B_Anexo->click();
            EXPECT_EQ(dlg().arquivoAnexado, contrato);
            EXPECT_EQ(dlg().edtArquivo->text(), u"contrato.pdf"_s);
            EXPECT_EQ(dlg().focusWidget(), dlg().edtDescricao);
            dlg().B_Grava->click();
            EXPECT_EQ(ui.texts().last(), u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."_s);
            EXPECT_TRUE(dlg().isVisible());
            EXPECT_EQ(anexos(15001), 0);
            descricao(u"CONTRATO DE FORNECIMENTO"_s);
            dlg().B_Grava->click();
            EXPECT_FALSE(dlg().isVisible());
        });
        ASSERT_EQ(anexos(15001), 1);
        const double id = sql(u"SELECT id_titulo_pagar_anexos FROM tulva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = 15001"_s).toDouble();
        EXPECT_EQ(bytes(id), conteudo);
        EXPECT_EQ(sql(u"SELECT nome_arquivo || '|' || descricao FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :i"_s,
                      {{u"i"_s, id}}).toString(),
                  u"contrato.pdf|CONTRATO DE FORNECIMENTO"_s);
        EXPECT_TRUE(dlg().arquivoAnexado.isEmpty());
        EXPECT_EQ(an().recordCount(), 1);
        EXPECT_TRUE(d().B_ModificaAnexos->isEnabled());
        EXPECT_TRUE(d().B_ExcluiAnexos->isEnabled());

        // No file chosen.
        noDialogo(d().B_AdicionaAnexos, [&] {
            descricao(u"SEM ARQUIVO"_s);
            dlg().B_Grava->click();
            EXPECT_EQ(ui.texts().last(), u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."_s);
            EXPECT_TRUE(dlg().isVisible());
        });
        EXPECT_EQ(anexos(15001), 1);

        // A file that can no longer be read when saved: refused before anything is written.
        const QString sumido = arquivo(u"sumido.pdf"_s, "x");
        const QString erro = noDialogo(d().B_AdicionaAnexos, [&] {
            ui.saveAs(sumido);
            dlg().B_Anexo->click();
            descricao(u"ARQUIVO REMOVIDO"_s);
            QFile::remove(sumido);
            dlg().B_Grava->click();
            EXPECT_TRUE(dlg().isVisible());
        }, true);
        EXPECT_TRUE(erro.contains(u"Não foi possível ler o arquivo"_s)) << erro.toStdString();
        EXPECT_EQ(anexos(15001), 1);
        EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_fin.titulo_pagar_anexos WHERE nome_arquivo = 'sumido.pdf'"_s).toInt(), 0);

        // Changed without a new file: the description only, the bytes kept.
        ASSERT_TRUE(an().locate(u"ID_TITULO_PAGAR_ANEXOS"_s, id));
        noDialogo(d().B_ModificaAnexos, [&] {
            EXPECT_EQ(dlg().edtArquivo->text(), u"contrato.pdf"_s);
            descricao(u"CONTRATO ASSINADO"_s);
            dlg().B_Grava->click();
            EXPECT_FALSE(dlg().isVisible());
        });
        EXPECT_EQ(sql(u"SELECT descricao FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = :i"_s, {{u"i"_s, id}}).toString(),
                  u"CONTRATO ASSINADO"_s);
        EXPECT_EQ(bytes(id), conteudo);

        // Deleted, after the question.
        ui.answer(QMessageBox::Yes);
        d().B_ExcluiAnexos->click();
        EXPECT_EQ(anexos(15001), 0);
        EXPECT_TRUE(an().isEmpty());
        EXPECT_FALSE(d().B_ModificaAnexos->isEnabled());
    });
}

// A title only shown (browse state) takes no attachment: "&Adiciona" lists them again.
TEST_F(AnexosPagar, AddingOnATitleOnlyShownOnlyListsAgain)
{
    altera(15011, "TS_Anexos", [&] {
        d().Q_TituloPagar->cancel();
        ASSERT_EQ(d().Q_TituloPagar->state(), platform::DatasetState::Browse);
        const int antes = ui.modalRuns();
        banco().execute(u"DELETE FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 1502"_s);
        d().B_AdicionaAnexos->click();
        EXPECT_EQ(ui.modalRuns(), antes);
        EXPECT_EQ(an().recordCount(), 1);
    });
}

// A click on an "Arquivo" cell writes the file into the user's private folder under the stored
// name's last part and hands it to the opener; a script is saved, never opened; an empty file is
// opened empty; two attachments of one name share their copy.
TEST_F(AnexosPagar, FilesOpenThroughTheOpenerAndScriptsAreOnlySaved)
{
    test::Programas programas({"abre_arquivo"});
    banco().execute(uR"(INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
                        VALUES (1591, 15011, 'ROTINA', '../../.config/autostart/roda.sh', convert_to('#!/bin/sh\necho', 'UTF8')),
                               (1592, 15011, 'VAZIO', 'vazio.txt', NULL),
                               (1593, 15011, 'OUTRA NOTA', 'C:\Docs\nf15011.pdf', convert_to('%PDF-1.4 segunda', 'UTF8')))"_s);
    altera(15011, "TS_Anexos", [&] {
        ASSERT_EQ(an().recordCount(), 5);
        const auto abre = [&](double id) {
            EXPECT_TRUE(an().locate(u"ID_TITULO_PAGAR_ANEXOS"_s, id)) << id;
            clicaArquivo(d().cxGridAnexos, 1);
        };
        // The description column opens nothing.
        ASSERT_TRUE(an().locate(u"ID_TITULO_PAGAR_ANEXOS"_s, 1501));
        clicaArquivo(d().cxGridAnexos, 0);
        abre(1501);
        QStringList abertos = programas.dados("abre_arquivo", 1);
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_EQ(abertos[0], privado(u"nf15011.pdf"_s));
        QFile f(abertos[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 nota 15011"));
        f.close();

        // The script: saved under its plain name in the private folder, not opened, the user told.
        abre(1591);
        EXPECT_TRUE(QFileInfo::exists(privado(u"roda.sh"_s)));
        EXPECT_FALSE(QFileInfo(privado(u"roda.sh"_s)).isExecutable());
        EXPECT_TRUE(ui.texts().last().contains(privado(u"roda.sh"_s))) << ui.texts().last().toStdString();

        abre(1592);
        abre(1593);
        abertos = programas.dados("abre_arquivo", 3);
        ASSERT_EQ(abertos.size(), 3) << abertos.join(u"|"_s).toStdString();
        EXPECT_EQ(abertos[1], privado(u"vazio.txt"_s));
        EXPECT_EQ(QFileInfo(abertos[1]).size(), 0);
        EXPECT_EQ(abertos[2], privado(u"nf15011.pdf"_s)); // the same copy, now the second file's bytes
        QFile g(abertos[2]);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), QByteArray("%PDF-1.4 segunda"));
    });
}

// The union for each of the seed's notes, read against the rows: a note's own file, a title
// linked directly (only without due-date rows and when no cattle settlement pays it), the
// titles its due-date rows name and the titles that pay its settlement; each attachment once.
TEST_F(AnexosPagar, AnEntryNoteListsItsOwnAndItsPayingTitlesAttachments)
{
    struct Caso {
        int nota;
        QStringList linhas; // TIPO ID_ANEXO ORIGEM
    };
    const Caso casos[] = {
        {1511, {u"N 1511 Nota Entrada"_s, u"T 1501 Título - 15011"_s, u"T 1502 Título - 15011"_s}},
        {1512, {u"T 1501 Título - 15011"_s, u"T 1502 Título - 15011"_s, u"T 1503 Título - 15016"_s}},
        {1513, {u"T 1504 Título - 15017"_s}},
        {1514, {}},
        {1515, {u"T 1504 Título - 15017"_s}},
    };
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela(nullptr, frame::DataModule_Library->Data_Base);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(janela.Abre(c.nota), !c.linhas.isEmpty());
        QStringList lidas;
        platform::Query& q = *janela.Q_NotaEntradaAnexos;
        for (q.first(); !q.eof(); q.next())
            lidas << u"%1 %2 %3"_s.arg(q.field(u"TIPO"_s).asString(), q.field(u"ID_ANEXO"_s).asString(), q.field(u"ORIGEM"_s).asString());
        EXPECT_EQ(lidas, c.linhas);
    }
}

// Through the "Nota Entrada" tab of title 15011: " &Anexos" shows note 1512's list and opens a
// file from it; without attachments the warning comes instead of the window.
TEST_F(AnexosPagar, TheNoteTabShowsTheNotesAttachments)
{
    test::Programas programas({"abre_arquivo"});
    altera(15011, "TS_NotaEntrada", [&] {
        EXPECT_TRUE(d().B_AnexosNotaEntrada->isEnabled());
        ASSERT_TRUE(d().Q_NotaEntrada->locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 1511));
        int linhas = -1;
        ui.onModal([&](QDialog& j) {
            auto* janela = dynamic_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada*>(&j);
            EXPECT_NE(janela, nullptr);
            if (!janela) return int(QDialog::Rejected);
            EXPECT_EQ(janela->windowTitle(), u"Titulo Pagar Detalhe Anexos Nota Entrada"_s);
            linhas = janela->Q_NotaEntradaAnexos->recordCount();
            EXPECT_TRUE(janela->Q_NotaEntradaAnexos->locate(u"ID_ANEXO"_s, 1511));
            clicaArquivo(janela->cxGridAnexos, 2);
            return int(QDialog::Rejected);
        });
        d().B_AnexosNotaEntrada->click();
        EXPECT_EQ(linhas, 3);
        const QStringList abertos = programas.dados("abre_arquivo", 1);
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_EQ(abertos[0], privado(u"nota1511.xml"_s));

        banco().execute(u"DELETE FROM tulva_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar IN (15011, 15016)"_s);
        ASSERT_TRUE(d().Q_NotaEntrada->locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 1512));
        const int antes = ui.modalRuns();
        d().B_AnexosNotaEntrada->click();
        EXPECT_EQ(ui.modalRuns(), antes);
        EXPECT_EQ(ui.texts().last(), u"ATENÇÃO! A Nota Fiscal selecionada não possue anexos."_s);
    });
    // A title without notes: the button stays disabled.
    altera(15001, "TS_NotaEntrada", [&] { EXPECT_FALSE(d().B_AnexosNotaEntrada->isEnabled()); });
}

// "&Vencimentos" (and the notes grid's pop-up item) on note 1512: the titles its due-date rows name with their origins and the
// package's open and paid values, ordered by emission; a title linked both ways listed once.
TEST_F(AnexosPagar, TheDueDateWindowListsTheNotesTitles)
{
    const auto le = [&](bool ambos) {
        if (ambos) banco().execute(u"UPDATE tulva_fin.titulo_pagar SET sequencial_nota_entrada = 1512 WHERE sequencial_titulo_pagar = 15016"_s);
        QStringList lidas;
        altera(15011, "TS_NotaEntrada", [&] {
            ASSERT_TRUE(d().Q_NotaEntrada->locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 1512));
            ui.onModal([&](QDialog& j) {
                auto* janela = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada*>(&j);
                EXPECT_NE(janela, nullptr);
                if (!janela) return int(QDialog::Rejected);
                EXPECT_EQ(janela->windowTitle(), u"Vencimentos da Nota de Entrada"_s);
                EXPECT_EQ(janela->pb_Sequencial_Nota_Entrada, 1512);
                platform::Query& q = *janela->Q_VencimentosNotaEntrada;
                EXPECT_EQ(q.field(u"VALOR"_s).displayFormat, u",0.00"_s);
                for (q.first(); !q.eof(); q.next()) {
                    const QVariant chave = q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).value();
                    EXPECT_DOUBLE_EQ(q.field(u"VALOR_ABERTO"_s).asFloat(),
                                     sql(u"SELECT tulva_fin_pkg_titulo_pagar.valor_aberto(:t)"_s, {{u"t"_s, chave}}).toDouble());
                    EXPECT_DOUBLE_EQ(q.field(u"VALOR_LIQUIDADO"_s).asFloat(),
                                     sql(u"SELECT tulva_fin_pkg_titulo_pagar.valor_pago(:t)"_s, {{u"t"_s, chave}}).toDouble());
                    lidas << u"%1 %2 %3"_s.arg(q.field(u"ORIGEM"_s).asString(), chave.toString(), q.field(u"NUMERO_TITULO"_s).asString());
                }
                return int(QDialog::Rejected);
            });
            // The second time through the notes grid's pop-up item.
            if (!ambos) d().B_Vencimentos->click();
            else if (QAction* item = d().findChild<QAction*>(u"Vencimentos1"_s)) item->trigger();
            else ADD_FAILURE() << "no Vencimentos1";
        });
        return lidas;
    };
    // 15016 was emitted 6 days ago, 15011 two days ago.
    const QStringList esperadas = {u"Adiantamentos 15016 15016"_s, u"Notas de Entradas 15011 15011"_s};
    EXPECT_EQ(le(false), esperadas);
    EXPECT_EQ(le(true), esperadas);
}

// Return mode: an attachment added with its bytes and a deletion are written at once in
// savepoints of the wizard's unit, kept when the wizard concludes and given back when it is
// cancelled.
TEST_F(AnexosPagar, ReturnModeChangesAreKeptOrUndoneWithTheWizard)
{
    const QString recibo = arquivo(u"devolucao.pdf"_s, "%PDF-1.4 devolucao");
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui ? "concluded" : "cancelled");
        lista = std::make_unique<payables::titles::TF_Titulo_Pagar>();
        lista->utiliza_devolucao = 1; // as the goods-return wizard holds the list
        lista->v_EmpresaDevolucao = 1;
        lista->v_ClienteDevolucao = 1501;
        lista->v_ValorDevolucao = 1100;
        banco().exec(u"SAVEPOINT assistente"_s);
        altera(15011, "TS_Anexos", [&] {
            noDialogo(d().B_AdicionaAnexos, [&] {
                ui.saveAs(recibo);
                dlg().B_Anexo->click();
                descricao(u"NOTA DE DEVOLUCAO"_s);
                dlg().B_Grava->click();
                EXPECT_FALSE(dlg().isVisible());
            });
            EXPECT_EQ(sql(u"SELECT arquivo FROM tulva_fin.titulo_pagar_anexos WHERE nome_arquivo = 'devolucao.pdf'"_s).toByteArray(),
                      QByteArray("%PDF-1.4 devolucao"));
            ASSERT_TRUE(an().locate(u"ID_TITULO_PAGAR_ANEXOS"_s, 1502));
            const int perguntas = ui.messages().size();
            d().B_ExcluiAnexos->click();
            EXPECT_EQ(ui.messages().size(), perguntas); // nothing asked
            EXPECT_EQ(anexos(15011), 2);
            EXPECT_FALSE(an().updatesPending());
            d().ReabreAnexos();
            EXPECT_EQ(an().recordCount(), 2);
            EXPECT_FALSE(an().locate(u"ID_TITULO_PAGAR_ANEXOS"_s, 1502));
        });
        banco().exec(conclui ? u"RELEASE SAVEPOINT assistente"_s : u"ROLLBACK TO SAVEPOINT assistente"_s);
        EXPECT_EQ(anexos(15011), 2);
        EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos = 1502"_s).toInt(), conclui ? 0 : 1);
        EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_fin.titulo_pagar_anexos WHERE nome_arquivo = 'devolucao.pdf'"_s).toInt(), conclui ? 1 : 0);
    }
}

} // namespace
