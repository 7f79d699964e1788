#pragma once

// The payment files' tests: the library's connection as the host lends it, the payments' seed,
// the host's stand-in windows through which a writer is called, a fixed clock, the message
// boxes and file dialogs answered by script and the log's preview kept as page texts; the run's
// log, the payment's cents as the database sums them and a CNAB 240 file's batches.
#include "frame/FrameTestSupport.h"
#include "host/PagamentoEletronico.h"
#include "payments/payment_files/PagamentosBancos.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "platform/Ansi.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <map>

namespace tulva::test {

// The previews shown: the texts of their pages, and the first page painted.
class PreviasGuardadas : public platform::PrintServices {
public:
    PreviasGuardadas() { platform::setPrintServices(this); }
    ~PreviasGuardadas() override { platform::setPrintServices(nullptr); }
    bool choosePrinter(platform::PrinterChoice&, bool, bool) override { return false; }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& paginas, const QString& titulo, bool) override
    {
        titulos << titulo;
        QStringList textos;
        if (const auto* r = dynamic_cast<const platform::RenderedReport*>(&paginas))
            for (int p = 0; p < r->pageCount(); ++p) textos << r->pageTexts(p);
        this->textos << textos.join(u'\n');
        if (paginas.pageCount() > 0) {
            const QSizeF mm = paginas.pageSizeMm(0);
            primeira = QImage(int(mm.width() * 4), int(mm.height() * 4), QImage::Format_RGB32);
            primeira.fill(Qt::white);
            QPainter pintor(&primeira);
            paginas.paintPage(0, pintor, QRectF(QPointF(0, 0), primeira.size()));
        }
        return std::nullopt;
    }

    QStringList titulos, textos;
    QImage primeira;
};

// The writers the tests call, by the export names the banks are configured with.
inline payments::ExportPagamentoEletronico EscritorDoBanco(const QString& nome)
{
    static const std::map<QString, payments::ExportPagamentoEletronico> escritores{
        {QStringLiteral("ex_gera_pagamento_eletronico_bradesco"), &payments::gera_pagamento_eletronico_bradesco},
        {QStringLiteral("ex_gera_pagamento_eletronico_safra"), &payments::gera_pagamento_eletronico_safra},
        {QStringLiteral("ex_gera_pagamento_eletronico_brasil"), &payments::gera_pagamento_eletronico_brasil},
        {QStringLiteral("ex_gera_pagamento_eletronico_real"), &payments::gera_pagamento_eletronico_real},
        {QStringLiteral("ex_gera_pagamento_eletronico_itau"), &payments::gera_pagamento_eletronico_itau},
        {QStringLiteral("ex_gera_pagamento_eletronico_santander"), &payments::gera_pagamento_eletronico_santander},
        {QStringLiteral("ex_gera_pagamento_eletronico_hsbc"), &payments::gera_pagamento_eletronico_hsbc},
        {QStringLiteral("ex_gera_pagamento_eletronico_citibank"), &payments::gera_pagamento_eletronico_citibank},
        {QStringLiteral("ex_gera_pagamento_eletronico_unibanco"), &payments::gera_pagamento_eletronico_unibanco},
        {QStringLiteral("ex_gera_pagamento_eletronico_bradescocnab240"), &payments::gera_pagamento_eletronico_bradescocnab240},
        {QStringLiteral("ex_gera_pagamento_eletronico_cnab240"), &payments::gera_pagamento_eletronico_cnab240},
    };
    const auto e = escritores.find(nome);
    return e == escritores.end() ? nullptr : e->second;
}

// The moment every run of the tests takes as its own: 16/03/2026 09:30:15, the payments' date.
inline const QDateTime kAgora(QDate(2026, 3, 16), QTime(9, 30, 15));

// Positions inicio-fim (1-based, inclusive) of a record.
inline QString Pos(const QString& registro, int inicio, int fim) { return registro.mid(inicio - 1, fim - inicio + 1); }

class PagamentosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Once per program: every test undoes its own changes.
        static const bool semeado = [] {
            auto banco = SessaoPreparada();
            Semeia(*banco, {"empresa", "pagamentos"});
            return true;
        }();
        (void)semeado;
    }

    void SetUp() override
    {
        payments::RelogioRemessaPagamento() = [] { return kAgora; };
        // Every test's changes are undone after it (the log, written apart, is kept by run).
        banco().begin();
        banco().execute(QStringLiteral("UPDATE tulva_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = :pasta"),
                        {{QStringLiteral("pasta"), pasta.path() + u'/'}});
    }

    void TearDown() override
    {
        if (banco().inTransaction()) banco().rollback();
        payments::RelogioRemessaPagamento() = [] { return QDateTime::currentDateTime(); };
    }

    platform::Connection& banco() { return biblioteca.banco(); }

    // The payment window on the payment, and its "Enviar": the password window's OK calls the
    // bank's writer. Returns the payment window's payment row afterwards.
    void Envia(int pagamento)
    {
        host::TF_Enviar_Pagamento_Banco janela(frame::DataModule_Library->Data_Base, EscritorDoBanco);
        ASSERT_TRUE(janela.Q_Pagamento->locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), pagamento)) << pagamento;
        ui.onModal([](QDialog& d) {
            static_cast<host::TF_Enviar_Pagamento_Banco_Senha&>(d).B_OKClick();
            return int(QDialog::Accepted);
        });
        janela.B_EnviarClick();
    }

    // The payment's state after a run: SITUACAO, NOME_ARQUIVO and its account's file counter.
    QString Estado(int pagamento)
    {
        return banco().scalar(QStringLiteral(R"(
            SELECT p.situacao || ' ' || coalesce(p.nome_arquivo, '-') || ' ' || coalesce(CAST(e.sequencial_paga_eletronico AS varchar), '-')
              FROM tulva_fin.pagamento_eletronico p
              JOIN tulva_fin.parametro_pagamento_eletronico e ON e.sequencial_conta_corrente = p.sequencial_conta_corrente
             WHERE p.sequencial_pagamento = :p)"), {{QStringLiteral("p"), pagamento}}).toString();
    }

    // The file written into the run's folder: its records as text, one a line.
    QStringList Registros(const QString& nome)
    {
        QFile f(pasta.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no file " << nome.toStdString() << " in " << QDir(pasta.path()).entryList().join(u' ').toStdString();
            return {};
        }
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << nome.toStdString();
        QStringList linhas = platform::fromAnsi(bytes).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }
    QByteArray Bytes(const QString& nome)
    {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The message of a file sent under the name in the run's folder.
    QString Gerado(const QString& nome) { return QStringLiteral("Arquivo ") + pasta.filePath(nome) + QStringLiteral(" gerado !"); }

    // The last run's log rows: title, supplier, message.
    QStringList LogDaUltimaExecucao()
    {
        const auto r = banco().exec(QStringLiteral(R"(
            SELECT sequencial_titulo_pagar || ' ' || codigo_fornecedor || ' ' || observacao FROM tulva_fin.log_remessa_pagfor
             WHERE id_execucao = (SELECT max(id_execucao) FROM tulva_fin.log_remessa_pagfor) ORDER BY ordem)"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }

    // The cents of a payment's items, as the database sums them.
    qint64 CentavosDoPagamento(int pagamento)
    {
        return banco().scalar(QStringLiteral(R"(
            SELECT round(100 * (coalesce((SELECT sum(m.valor) FROM tulva_fin.item_pagamento_eletronico i
                                            JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
                                           WHERE i.sequencial_pagamento = :p), 0)
                              + coalesce((SELECT sum(x.valor) FROM tulva_fin.item_pagamento_transferencia x
                                           WHERE x.sequencial_pagamento = :p), 0))))"),
                               {{QStringLiteral("p"), pagamento}}).toLongLong();
    }

    // The records of batch n of a CNAB 240 file (its header to its trailer).
    static QStringList Lote(const QStringList& r, int n)
    {
        QStringList l;
        for (const QString& x : r)
            if (Pos(x, 4, 7).toInt() == n && Pos(x, 8, 8) != u"0" && Pos(x, 8, 8) != u"9") l << x;
        return l;
    }

    PreviasGuardadas previas;
    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    QTemporaryDir pasta;
};

} // namespace tulva::test
