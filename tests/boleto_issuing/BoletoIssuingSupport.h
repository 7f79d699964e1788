#pragma once

#include "../frame/FrameTestSupport.h"
#include "support/Programas.h"
#include "support/Seeds.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace tulva::test {

// Company 1's bank 237 and its account 100 (seed contas_cobranca) numbering each account's
// boletos itself: account 100's range is 1001 to 1003, its last number 1000. Titles 600 to 603
// of 100,00 on account 100, of customer 7 and agent 33; title 600 belongs to order 70 (number
// 4321) and to notes 601 (number 9001) and 602 (number 9002), title 601 to nothing.
inline const char* const kTitulosBoleto = R"(
DELETE FROM tulva_fin.titulo_receber_boleto;
DELETE FROM tulva_fin.serasa_pefin_item;
DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 600 AND 699;
DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 600 AND 699;
DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida IN (601, 602);
DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = 70;
UPDATE tulva_fin.banco SET tipo_numeracao_boleto = 'C', numero_boleto = NULL, sequencial_conta_corrente = NULL WHERE codigo_banco = 237;
UPDATE tulva_fin.conta_corrente
   SET numero_boleto = 1000, nosso_numero_ini = 1001, nosso_numero_fim = 1003, quantidade_resta_msg = 0, flag_mensagem = 0
 WHERE sequencial_conta_corrente = 100;
INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                      codigo_representante, valor, codigo_banco, sequencial_conta_corrente)
SELECT n, 1, n::text || '-1', 7, 33, 100, 237, 100 FROM generate_series(600, 603) n;
INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido) VALUES (70, 4321);
INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao) VALUES (601, 9001, '1', 'N'), (602, 9002, '1', 'N');
INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
VALUES (600, 602, 70), (600, 601, 70);
)";

// The boleto run's rows, afresh before every test, on the library's connection.
class BoletoIssuing : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = SessaoPreparada();
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.banco WHERE codigo_banco = 237")).toInt() == 0)
            Semeia(*banco, "contas_cobranca");
    }
    void SetUp() override
    {
        biblioteca = std::make_unique<BibliotecaConectada>();
        banco().execute(QStringLiteral("DO $linhas$ BEGIN %1 END $linhas$").arg(QString::fromUtf8(kTitulosBoleto)));
    }
    void TearDown() override { biblioteca.reset(); }

    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    std::unique_ptr<BibliotecaConectada> biblioteca;
};

// The document manager's form, which the callers of the boleto form own: shown or not, with
// the note tabs a test makes visible; its log written down with its colours.
struct GerenciadorAberto : boleto_issuing::GerenciadorDocumentos {
    bool exibido = true;
    bool abaNFe = false;
    bool abaNFSe = false;
    mutable QStringList log;
    mutable QList<QColor> cores;
    bool Exibido() const override { return exibido; }
    bool AbaNFeVisivel() const override { return abaNFe; }
    bool AbaNFSeVisivel() const override { return abaNFSe; }
    void exibirLog(const QString& texto, const QColor& cor) const override
    {
        log.append(texto);
        cores.append(cor);
    }
};

// The last notification queued so far (TULVA.NOTIFICACAO), to read the ones queued after it.
inline double UltimoAviso(platform::Connection& banco)
{
    return banco.scalar(QStringLiteral("SELECT coalesce(max(id_notificacao), 0) FROM tulva.notificacao")).toDouble();
}

// The notifications queued after `desde`, in their order, each as "title:attached file name"
// (nothing after the colon without an attachment).
inline QStringList AvisosDesde(platform::Connection& banco, double desde)
{
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT n.chave || ':' || coalesce(a.nome_arquivo, '')
          FROM tulva.notificacao n LEFT JOIN tulva.notificacao_anexo a USING (id_notificacao)
         WHERE n.id_notificacao > :desde AND n.tabela = 'TULVA_FIN.TITULO_RECEBER'
         ORDER BY n.id_notificacao)"),
                              {{QStringLiteral("desde"), desde}});
    QStringList avisos;
    for (int i = 0; i < r.rowCount(); ++i) avisos.append(r.value(i, 0).toString());
    return avisos;
}

// The file name of the title's current boleto, as its notice attaches it.
inline QString ArquivoBoleto(platform::Connection& banco, int titulo)
{
    return banco.scalar(QStringLiteral("SELECT nome_arquivo FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t "
                                       "ORDER BY data_criacao DESC, id_titulo_receber_boleto DESC LIMIT 1"),
                        {{QStringLiteral("t"), titulo}}).toString();
}

// The titles 6001-6013 of the seed boleto_titulos, on the library's connection.
class TitulosBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Once per database: the programs of several suites share it.
        auto banco = SessaoPreparada();
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6001")).toInt() == 0)
            Semeia(*banco, {"empresa", "boleto_titulos"});
    }
    void SetUp() override { biblioteca = std::make_unique<BibliotecaConectada>(); }
    void TearDown() override { biblioteca.reset(); }

    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    int boletos(int titulo)
    {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1")
                         .arg(titulo)).toInt();
    }
    // Puts the values alone under the selection key.
    void seleciona(int chave, std::initializer_list<int> valores)
    {
        frame::LimpaClausulaIn(banco(), chave);
        for (int v : valores) frame::GravaClausulaIn(banco(), chave, v);
    }

    std::unique_ptr<BibliotecaConectada> biblioteca;
};

} // namespace tulva::test
