// The entry note's attachments and invoices through the detail window, and the plain-box
// documents window, headless on real PostgreSQL, seed anexos_nota_entrada (notes 14001 open,
// 14002 closed, 14003 and 14004 of supplier 4081; 14001's scan, script, payable 14001 with its
// boleto and invoice INV-1400-01; romaneio 14001 of the company, 14002 of another).
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/base/JanelaAnexo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "frame/Arquivos.h"
#include "frame/TF_Erro.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Programas.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::JanelaAnexo;
using entry_notes::subforms::TF_Nota_Entrada_Detalhe_Documentos_Novo;

class AnexosNotaEntradaJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "anexos_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14001"_s);
    }
    void SetUp() override
    {
        entry_notes::detail::RegistraJanelaAnexos();
        JanelaItemEntrada::SetUp();
        janela = qobject_cast<JanelaAnexo*>(detalhe->F_Nota_Entrada_Detalhe_Anexos_Novo.data());
        ASSERT_NE(janela, nullptr);
    }
    void TearDown() override
    {
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 14001 "
                        "AND id_nota_entrada_anexos NOT IN (140011, 140012)"_s);
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 14001 AND id_nota_entrada_invoice <> 140011"_s);
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada IN (14001, 14003)"_s);
        JanelaItemEntrada::TearDown();
    }
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return caminho;
    }
    QVariant sql(const QString& texto, const platform::Params& p = {}) { return banco().scalar(texto, p); }
    int anexos() { return sql(u"SELECT count(*) FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 14001"_s).toInt(); }
    // The attachment window on the command, the step run while it shows (the window left as the step leaves it).
    void NaJanela(QPushButton* botao, const std::function<void()>& passo)
    {
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            abriu = &d == janela;
            passo();
            return int(QDialog::Rejected);
        });
        botao->click();
        EXPECT_TRUE(abriu) << roteiro.texts().join(u" | "_s).toStdString();
    }
    void Descricao(const QString& texto)
    {
        janela->edtDescricao->setFocus();
        janela->edtDescricao->setPlainText(texto);
    }
    void ClicaArquivo()
    {
        const QModelIndex atual = detalhe->view_Anexos->currentIndex();
        emit detalhe->view_Anexos->clicked(detalhe->view_Anexos->model()->index(atual.isValid() ? atual.row() : 0, 2));
    }
    QString Privado(const QString& nome) { return frame::PastaPrivadaUsuario() + u'/' + nome; }
    // The tab's picture: the window at 1280 x 800, the tabs' control with the tab in front.
    void RetratoAba(QWidget* aba, const QString& nome)
    {
        // Maximised on show: brought back to a plain window first, so that it takes the size.
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->width() == 1280 && detalhe->height() == 800; })) << detalhe->width();
        detalhe->PageControl1->setCurrentWidget(aba);
        SalvaRetrato(*detalhe->PageControl1, nome);
    }

    JanelaAnexo* janela = nullptr;
    QTemporaryDir pasta;
};

// 14001 lists its own two attachments, then its payable's; a file chosen and described is stored
// with its bytes; no file, and a file gone before the save, store nothing; a change without a new
// file keeps the bytes; a deletion asks and removes the row.
TEST_F(AnexosNotaEntradaJanela, AnAttachmentIsStoredWithItsBytesChangedAndDeleted)
{
    const QByteArray conteudo("%PDF-1.4\n\x00\xff contrato", 20);
    const QString contrato = arquivo(u"contrato.pdf"_s, conteudo);
    const QString sumido = arquivo(u"sumido.pdf"_s, "x");
    NoDetalhe(14001, [&] {
        platform::Query& a = *detalhe->Q_NotaEntradaAnexos;
        ASSERT_EQ(a.recordCount(), 3);
        QStringList origens;
        for (a.first(); !a.eof(); a.next()) origens << a.field(u"ORIGEM"_s).asString();
        EXPECT_EQ(origens, (QStringList{u"Nota Entrada"_s, u"Nota Entrada"_s, u"Título - 1400-01"_s}));
        // Only the note's own attachment is changed here.
        ASSERT_TRUE(a.locate(u"TIPO"_s, u"T"_s));
        EXPECT_FALSE(detalhe->B_ModificaAnexos->isEnabled());
        EXPECT_FALSE(detalhe->B_ExcluiAnexos->isEnabled());
        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, 140011));
        EXPECT_TRUE(detalhe->B_ModificaAnexos->isEnabled());
        EXPECT_TRUE(detalhe->B_ExcluiAnexos->isEnabled());

        NaJanela(detalhe->B_AdicionaAnexos, [&] {
            EXPECT_EQ(janela->windowTitle(), u"Detalhes Anexos"_s);
            EXPECT_TRUE(janela->arquivoAnexado.isEmpty());
            EXPECT_EQ(a.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 14001);
            EXPECT_EQ(a.field(u"TIPO"_s).asString(), u"N"_s);
            EXPECT_EQ(a.field(u"ORIGEM"_s).asString(), u"Nota Entrada"_s);
            EXPECT_EQ(a.field(u"ID_ANEXO"_s).value(), a.field(u"ID_NOTA_ENTRADA_ANEXOS"_s).value());
            // No file: refused.
            Descricao(u"CONTRATO"_s);
            janela->B_Grava->click();
            EXPECT_EQ(roteiro.texts().last(), u"OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."_s);
            EXPECT_EQ(anexos(), 2);
            roteiro.saveAs(contrato);
            janela->B_Anexo->click();
            EXPECT_EQ(janela->arquivoAnexado, contrato);
            EXPECT_EQ(janela->edtArquivo->text(), u"contrato.pdf"_s);
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible());
        });
        ASSERT_EQ(anexos(), 3);
        const QVariant id = sql(u"SELECT id_nota_entrada_anexos FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 14001 "
                               "AND nome_arquivo = 'contrato.pdf'"_s);
        ASSERT_FALSE(platform::isNull(id));
        EXPECT_EQ(sql(u"SELECT arquivo FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :i"_s, {{u"i"_s, id}}).toByteArray(),
                  conteudo);
        EXPECT_EQ(sql(u"SELECT nome_arquivo || '|' || descricao FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :i"_s,
                      {{u"i"_s, id}}).toString(),
                  u"contrato.pdf|CONTRATO"_s);
        EXPECT_TRUE(janela->arquivoAnexado.isEmpty());

        // A file removed before the save: the error, and neither the row nor any bytes.
        QString erro;
        NaJanela(detalhe->B_AdicionaAnexos, [&] {
            roteiro.saveAs(sumido);
            janela->B_Anexo->click();
            Descricao(u"SUMIDO"_s);
            QFile::remove(sumido);
            roteiro.onModal([&](QDialog& j) {
                if (auto* f = qobject_cast<frame::TF_Erro*>(&j)) erro = f->L_Mensagem->text();
                return int(QDialog::Accepted);
            });
            janela->B_Grava->click();
            EXPECT_TRUE(janela->isVisible());
        });
        EXPECT_TRUE(erro.contains(sumido)) << erro.toStdString();
        EXPECT_EQ(anexos(), 3);
        EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_mat.nota_entrada_anexos WHERE descricao = 'SUMIDO'"_s).toInt(), 0);
        if (a.updatesPending()) a.cancelUpdates();

        // Changed without a new file: the description only, the bytes kept.
        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, id));
        NaJanela(detalhe->B_ModificaAnexos, [&] {
            EXPECT_TRUE(janela->arquivoAnexado.isEmpty());
            Descricao(u"CONTRATO ASSINADO"_s);
            janela->B_Grava->click();
        });
        EXPECT_EQ(sql(u"SELECT descricao FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :i"_s, {{u"i"_s, id}}).toString(),
                  u"CONTRATO ASSINADO"_s);
        EXPECT_EQ(sql(u"SELECT arquivo FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :i"_s, {{u"i"_s, id}}).toByteArray(),
                  conteudo);

        // Deleted after the question: No keeps it, Yes removes it.
        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, id));
        roteiro.answer(QMessageBox::No);
        detalhe->B_ExcluiAnexos->click();
        EXPECT_EQ(anexos(), 3);
        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, id));
        roteiro.answer(QMessageBox::Yes);
        detalhe->B_ExcluiAnexos->click();
        EXPECT_EQ(anexos(), 2);
        EXPECT_EQ(a.recordCount(), 3);
    });
}

// A closed note keeps the buttons as its opening left them, whatever row is current.
TEST_F(AnexosNotaEntradaJanela, AClosedNoteKeepsTheAttachmentButtonsAsOpened)
{
    NoDetalhe(14002, [&] {
        platform::Query& a = *detalhe->Q_NotaEntradaAnexos;
        ASSERT_EQ(a.recordCount(), 1);
        const bool modifica = detalhe->B_ModificaAnexos->isEnabled(), exclui = detalhe->B_ExcluiAnexos->isEnabled();
        a.last();
        a.first();
        EXPECT_EQ(detalhe->B_ModificaAnexos->isEnabled(), modifica);
        EXPECT_EQ(detalhe->B_ExcluiAnexos->isEnabled(), exclui);
    });
}

// Opening through the one routine: the note's PDF handed to the opener from the private folder,
// the script saved there but not opened (the user told where), the payable's boleto read from the
// payables' table.
TEST_F(AnexosNotaEntradaJanela, AttachmentsOpenThroughTheOpenerAndAScriptIsOnlySaved)
{
    Programas programas({"abre_arquivo"});
    NoDetalhe(14001, [&] {
        platform::Query& a = *detalhe->Q_NotaEntradaAnexos;
        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, 140011));
        ClicaArquivo();
        QStringList abertos = programas.dados("abre_arquivo", 1);
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_EQ(abertos[0], Privado(u"nf14001.pdf"_s));
        QFile f(abertos[0]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("%PDF-1.4"));

        ASSERT_TRUE(a.locate(u"ID_ANEXO"_s, 140012));
        ClicaArquivo();
        EXPECT_TRUE(QFileInfo::exists(Privado(u"instala.sh"_s)));
        EXPECT_FALSE(QFileInfo(Privado(u"instala.sh"_s)).isExecutable());
        EXPECT_TRUE(roteiro.texts().last().contains(Privado(u"instala.sh"_s))) << roteiro.texts().last().toStdString();

        ASSERT_TRUE(a.locate(u"TIPO"_s, u"T"_s));
        ClicaArquivo();
        abertos = programas.dados("abre_arquivo", 2);
        ASSERT_EQ(abertos.size(), 2) << abertos.join(u"|"_s).toStdString();
        EXPECT_EQ(abertos[1], Privado(u"boleto1400-01.pdf"_s));
        QFile g(abertos[1]);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), QByteArray("%PDF-1.7\n"));

        RetratoAba(detalhe->TabSheetAnexos, u"anexos-nota-entrada.png"_s);
    });
}

// The invoices: one added through the lookup and written at once; the same invoice linked again
// removed with its warning; a deletion asked.
TEST_F(AnexosNotaEntradaJanela, InvoicesAreAddedALinkedOneRefusedAndDeleted)
{
    const auto invoices = [&] {
        return sql(u"SELECT string_agg(id_invoice::text || '=' || valor::text, ' ' ORDER BY id_invoice) "
                   "FROM tulva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 14001"_s)
            .toString();
    };
    const auto escolhe = [&](int invoice) {
        roteiro.onModal([&, invoice](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p || !p->Query->locate(u"Código"_s, invoice)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        detalhe->cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick();
    };
    NoDetalhe(14001, [&] {
        EXPECT_TRUE(AbaVisivel(detalhe->PageControl1, detalhe->TabInvoice));
        platform::Query& q = *detalhe->Q_NotaEntradaInvoice;
        ASSERT_EQ(q.recordCount(), 1);
        ASSERT_TRUE(detalhe->SpeedButton4->isEnabled());
        detalhe->SpeedButton4->click();
        EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 14001);
        escolhe(14002);
        EXPECT_EQ(q.field(u"NUMERO_INVOICE"_s).asString(), u"INV-1400-02"_s);
        EXPECT_EQ(q.field(u"ORDEM_VENDA"_s).asInteger(), 14002);
        EXPECT_EQ(q.field(u"DESCRICAO_ORDEM_VENDA"_s).asString(), u"MIÚDOS - DUBAI"_s);
        // Only "Valor Despesa" is typed in the grid.
        QAbstractItemModel* m = detalhe->view_Invoice->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            const bool valor = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == u"Valor Despesa"_s;
            EXPECT_EQ(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), valor) << c;
        }
        q.field(u"VALOR"_s).setValue(400);
        q.post();
        EXPECT_EQ(invoices(), u"14001=500.00 14002=400.00"_s);
        EXPECT_FALSE(q.updatesPending());

        // INV-1400-01 again: the warning, the row gone, nothing written.
        detalhe->SpeedButton4->click();
        escolhe(14001);
        q.field(u"VALOR"_s).setValue(10);
        EXPECT_THROW(q.post(), platform::Abort);
        EXPECT_EQ(roteiro.texts().last(),
                  u"Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"_s);
        EXPECT_EQ(q.recordCount(), 2);
        EXPECT_EQ(invoices(), u"14001=500.00 14002=400.00"_s);

        RetratoAba(detalhe->TabInvoice, u"invoices-nota-entrada.png"_s);

        // Deleted after "Deseja excluir registro?": No keeps it, Yes removes it.
        ASSERT_TRUE(q.locate(u"ID_INVOICE"_s, 14002));
        roteiro.answer(QMessageBox::No);
        detalhe->SpeedButton6->click();
        EXPECT_EQ(invoices(), u"14001=500.00 14002=400.00"_s);
        ASSERT_TRUE(q.locate(u"ID_INVOICE"_s, 14002));
        roteiro.answer(QMessageBox::Yes);
        detalhe->SpeedButton6->click();
        EXPECT_EQ(roteiro.texts().last(), u"Deseja excluir registro?"_s);
        EXPECT_EQ(invoices(), u"14001=500.00"_s);
    });
}

// The documents window over note 14001 (nothing in the system opens it): an entry note and a
// romaneio's outgoing notes related, each row without a kind; its refusals; its lookups keep to
// the companies the user may see.
TEST_F(AnexosNotaEntradaJanela, TheDocumentsWindowRelatesANoteAndARomaneio)
{
    platform::Query& nota = console->Q_Nota_Entrada();
    ASSERT_TRUE(nota.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 14001));
    int relidas = 0;
    TF_Nota_Entrada_Detalhe_Documentos_Novo w(nota, [&] { ++relidas; });
    const auto relacoes = [&] {
        return sql(u"SELECT string_agg(COALESCE(nota_entrada_relacionada::text, 'S' || nota_saida_relacionada::text) || "
                   "COALESCE(tipo, ''), ' ' ORDER BY id_nota_entrada_documentos) FROM tulva_mat.nota_entrada_documentos "
                   "WHERE sequencial_nota_entrada = 14001"_s)
            .toString();
    };
    const auto vistos = [&](QPushButton* botao, const char* coluna) {
        QStringList linhas;
        roteiro.onModal([&, coluna](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (p)
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) linhas << p->Query->field(QString::fromUtf8(coluna)).asString();
            return int(QDialog::Rejected);
        });
        botao->click();
        linhas.sort();
        return linhas;
    };
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Detalhes Documentos Relacionados"_s);
    EXPECT_EQ(w.pc_Notas->currentWidget(), w.ts_nota_entrada);
    EXPECT_EQ(w.txt_empresa_ne->text(), u"81 Frigorífico Entrada Ltda"_s);

    // Refusals, nothing written: no number, an unknown one, itself (emptied), a cancelled one.
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Operação não permitida! Uma nota de entrada deve ser informada!"_s);
    const auto digita = [&](const char* numero) {
        w.edt_numero_nota_ne->setText(QString::fromLatin1(numero));
        w.edt_serie_ne->setText(u"1"_s);
        w.edt_especie_ne->setText(u"NFE"_s);
    };
    digita("99999");
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"A nota de entrada informada não foi localizada. Por favor, verifique os dados!"_s);
    digita("14a");
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"A nota de entrada informada não foi localizada. Por favor, verifique os dados!"_s);
    digita("14001");
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"_s);
    EXPECT_TRUE(w.edt_numero_nota_ne->text().isEmpty());
    digita("14004");
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Operação não permitida! Nota Fiscal Cancelada ou Denegada!"_s);
    EXPECT_EQ(relacoes(), QString());

    // 14003 typed with a blank CNPJ: related, without a kind, and the window closed.
    digita("14003");
    w.B_GravaClick();
    EXPECT_EQ(relacoes(), u"14003"_s);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.edt_numero_nota_ne->text().isEmpty());
    // Once related it is no more offered, and typed again it is refused.
    w.show();
    EXPECT_FALSE(vistos(w.b_numero_nota_ne, "Sequencial").contains(u"14003"_s));
    digita("14003");
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Documento já relacionado!"_s);
    w.limpaTela();

    // The outgoing page: the romaneios and notes of the user's companies only.
    w.pc_Notas->setCurrentWidget(w.ts_nota_saida);
    EXPECT_EQ(vistos(w.b_romaneio_ns, "Romaneio"), QStringList{u"14001"_s});
    const QStringList saidas = vistos(w.b_numero_nota_ns, "Sequencial");
    EXPECT_TRUE(saidas.contains(u"14011"_s) && saidas.contains(u"14012"_s));
    EXPECT_FALSE(saidas.contains(u"14021"_s) || saidas.contains(u"14013"_s));

    // Romaneio 14001 with "&Novo": its two open notes in their order, the window kept open and
    // the detail's list read again; the same romaneio again has nothing left.
    w.edt_romaneio_ns->setText(u"14001"_s);
    w.B_NovoClick();
    EXPECT_EQ(relacoes(), u"14003 S14011 S14012"_s);
    EXPECT_EQ(relidas, 1);
    EXPECT_TRUE(w.isVisible());
    w.edt_romaneio_ns->setText(u"14001"_s);
    EXPECT_THROW(w.B_NovoClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Não existem notas disponíveis para o romaneio informado!"_s);
    // A romaneio that is no whole number is refused before anything is read.
    w.edt_romaneio_ns->setText(u"14x"_s);
    EXPECT_THROW(w.B_GravaClick(), platform::Abort);
    EXPECT_EQ(relacoes(), u"14003 S14011 S14012"_s);
    w.close();

    // Another entry note may not relate 14011, which 14001 relates already.
    ASSERT_TRUE(nota.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, 14003));
    TF_Nota_Entrada_Detalhe_Documentos_Novo outra(nota, {});
    outra.show();
    outra.pc_Notas->setCurrentWidget(outra.ts_nota_saida);
    outra.edt_numero_nota_ns->setText(u"14011"_s);
    EXPECT_THROW(outra.B_GravaClick(), platform::Abort);
    EXPECT_EQ(roteiro.texts().last(), u"Operação não permitida: A Nota Saída Informada já está lançada na Nota Entrada 14001 !"_s);
    EXPECT_EQ(sql(u"SELECT count(*) FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 14003"_s).toInt(), 0);
    // A category that permits it relates it again: that one note, though its romaneio is typed too.
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET permite_relacionar_romaneio = 1 WHERE numero = 14001"_s);
    outra.edt_romaneio_ns->setText(u"14001"_s);
    outra.B_GravaClick();
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET permite_relacionar_romaneio = 0 WHERE numero = 14001"_s);
    EXPECT_EQ(sql(u"SELECT string_agg(nota_saida_relacionada::text, ' ') FROM tulva_mat.nota_entrada_documentos "
                  "WHERE sequencial_nota_entrada = 14003"_s).toString(),
              u"14011"_s);
    EXPECT_FALSE(outra.isVisible());
}

} // namespace
} // namespace tulva::test
