// Sicoob return files, CNAB 240 and CNAB 400, imported through the return detail form.
#include "collection_files/retorno/RetornoCobranca.h"
#include "collection_files/retorno/bancos/RetornoSicoob.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "platform/Query.h"
#include "CobTestSupport.h"
#include "RetornoSupport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

using namespace tulva;
using namespace tulva::cob;
using namespace tulva::cob::retorno;

namespace {

const platform::ExportEntry kImportadores[] = {
    {"ex_importa_retorno_cobranca_sicoob", platform::ExportKind::RetornoCobranca,
     reinterpret_cast<void*>(+[](void* f) { importa_retorno_cobranca_sicoob(**static_cast<ImportacaoRetorno**>(f)); })},
};

// The fixtures: a header, the title records of 7001 (occurrence 06), of a key that is no title
// (7999, occurrence 02) and of 7002 (occurrence 17), and the trailers. The seu número of each
// record is account 70's key followed by the title's.
QStringList fixture(const char* nome)
{
    QFile f(QStringLiteral(RETORNO_SICOOB_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

class RetornoSicoob : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        test::Semeia(Banco());
        // Bank 756 and account 70, which checks the file names against the bank's prefix and extension.
        test::Semeia(Banco(), "retorno_sicoob");
        platform::setExportTable(kImportadores);
    }

    void TearDown() override
    {
        platform::setExportTable({});
        CobConectada::TearDown();
    }

    void conta70(const QString& coluna, int valor)
    {
        // The column is one of this test's own names, never input.
        Banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET %1 = :v WHERE sequencial_conta_corrente = 70")
                            .arg(coluna), {{"v", valor}});
    }

    // The lines, each ended by CR LF unless the file is cut short after its last one.
    QString grava(const QStringList& linhas, const QString& nome, bool cortado = false)
    {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(linhas.join(QStringLiteral("\r\n")).toLatin1() + (cortado ? "" : "\r\n"));
        return caminho;
    }

    // Imports the file through the detail form of return 7 as the user does: replacing the items
    // read before, and not processing afterwards. The texts shown.
    QStringList importa(const QString& caminho)
    {
        test::ScriptedUi ui;
        TF_ArquivoRetornoDetalhe detalhe(7);
        detalhe.show();
        if (detalhe.qryRetorno->recordCount() > 0) ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::Ok);
        ui.answer(QMessageBox::No); // "Deseja processar o retorno?"
        ui.saveAs(caminho);
        detalhe.B_ImportarArquivo->click();
        itensNaGrade = detalhe.qryRetorno->recordCount();
        return ui.texts();
    }

    QString valor(const QString& sql) { return Banco().scalar(sql).toString(); }

    QTemporaryDir dir;
    int itensNaGrade = 0;
};

TEST_F(RetornoSicoob, ImportsBothLayoutsThroughTheDetailForm)
{
    struct Caso {
        const char* nome;
        int layout;
        const char* arquivo;
        int caucionada;
        QString nossos;
        // line|title|occurrence|movement|credit|paid|expenses|settles
        QStringList itens;
        bool semBrancos = false; // every line without its trailing blanks, as some banks send them
    };
    const QString nossos240 = QStringLiteral("000001234501014 000009999901014 000001234601014");
    const QString nossos400 = QStringLiteral("00000012345 00000099999 00000012346");
    const Caso casos[] = {
        // A U completes the item of its T, the item of an unknown title too; occurrence 17 settles.
        {"CNAB 240", 0, "cnab240.ret", 0, nossos240,
         {"1|7001|6|2026-03-10|2026-03-11|100.00|1.50|1", "2|0|2|-|2026-03-13|50.00|0.00|0",
          "3|7002|17|2026-03-10|2026-03-11|95.00|0.00|1"}},
        // Pledged collection: credited on the movement date, else on the batch header's.
        {"CNAB 240, pledged", 0, "cnab240.ret", 1, nossos240,
         {"1|7001|6|2026-03-10|2026-03-10|100.00|1.50|1", "2|0|2|-|2026-03-12|50.00|0.00|0",
          "3|7002|17|2026-03-10|2026-03-10|95.00|0.00|1"}},
        // The header adds no item; an item's line is its record's number; 17 settles only when
        // the bank's instruction says it liquidates, and here it does not.
        {"CNAB 400", 1, "cnab400.ret", 0, nossos400,
         {"2|7001|6|2026-03-10|2026-03-11|100.00|1.50|1", "3|0|2|-|2026-03-13|50.00|0.00|0",
          "4|7002|17|2026-03-10|2026-03-11|95.00|0.00|0"}},
        // Pledged: the movement date, else the file header's date.
        {"CNAB 400, pledged", 1, "cnab400.ret", 1, nossos400,
         {"2|7001|6|2026-03-10|2026-03-10|100.00|1.50|1", "3|0|2|-|2026-03-12|50.00|0.00|0",
          "4|7002|17|2026-03-10|2026-03-10|95.00|0.00|0"}},
        // Lines that lost their trailing blanks read as the whole ones.
        {"CNAB 240 without trailing blanks", 0, "cnab240.ret", 0, nossos240,
         {"1|7001|6|2026-03-10|2026-03-11|100.00|1.50|1", "2|0|2|-|2026-03-13|50.00|0.00|0",
          "3|7002|17|2026-03-10|2026-03-11|95.00|0.00|1"}, true},
        {"CNAB 400 without trailing blanks", 1, "cnab400.ret", 0, nossos400,
         {"2|7001|6|2026-03-10|2026-03-11|100.00|1.50|1", "3|0|2|-|2026-03-13|50.00|0.00|0",
          "4|7002|17|2026-03-10|2026-03-11|95.00|0.00|0"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        conta70(QStringLiteral("layout_retorno"), c.layout);
        conta70(QStringLiteral("cobranca_caucionada"), c.caucionada);
        QStringList linhas = fixture(c.arquivo);
        if (c.semBrancos)
            for (QString& linha : linhas)
                while (linha.endsWith(u' ')) linha.chop(1);
        const QString caminho = grava(linhas, QStringLiteral("CBR756.RET"));
        const QStringList textos = importa(caminho);
        EXPECT_TRUE(textos.contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")))
            << textos.join(u'\n').toStdString();
        EXPECT_EQ(itensNaGrade, 3);
        EXPECT_EQ(valor(R"(SELECT string_agg(linha || '|' || sequencial_titulo_receber || '|' || codigo_ocorrencia || '|' ||
                                  coalesce(to_char(data_movimento, 'YYYY-MM-DD'), '-') || '|' ||
                                  coalesce(to_char(data_credito, 'YYYY-MM-DD'), '-') || '|' || valor_pago || '|' ||
                                  valor_despesa || '|' || executa_mov_bancario, ' ' ORDER BY linha)
                             FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 7)"),
                  c.itens.join(u' '));
        EXPECT_EQ(valor("SELECT string_agg(nosso_numero, ' ' ORDER BY linha) FROM tulva_fin.arquivo_retorno"), c.nossos);
        // The same in both layouts: the keys sent in the seu número, the account, the lookups' data.
        EXPECT_EQ(valor(R"(SELECT string_agg(seu_numero || '|' || sequencial_conta_corrente || '/' ||
                                  sequencial_conta_original || '|' || executa_ret_instrucao || '|' ||
                                  coalesce(motivo_rejeicao, '-') || '|' || descricao_ocorrencia || '|' ||
                                  coalesce(numero_titulo, '-') || '|' || codigo_empresa || '|' ||
                                  coalesce(obs_importacao, '-'), ' ' ORDER BY linha)
                             FROM tulva_fin.arquivo_retorno)"),
                  QStringLiteral("0000000070000000000007001|70/70|1|-|Liquidação|T7001|1|- "
                                 "0000000070000000000007999|70/70|1|-|Entrada Confirmada|-|1|Chave Tít(0) não encontrado! "
                                 "0000000070000000000007002|70/70|1|-|Baixa|T7002|1|-"));
        EXPECT_EQ(valor("SELECT registros || ' ' || arquivo FROM tulva_fin.log_retorno WHERE sequencial_retorno = 7"),
                  "3 " + caminho);
    }

    // A CNAB 400 record naming another company's title: imported without it, and never replaced by
    // a search.
    QStringList linhas = fixture("cnab400.ret");
    linhas[2].replace(47, 15, QStringLiteral("000000000002001"));
    ASSERT_TRUE(importa(grava(linhas, QStringLiteral("CBR756.RET")))
                    .contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")));
    EXPECT_EQ(valor("SELECT sequencial_titulo_receber || ' ' || obs_importacao FROM tulva_fin.arquivo_retorno "
                    "WHERE linha = 3"),
              QStringLiteral("0 Chave Tít(2001) não pertence ao banco, conta e empresa do retorno!"));
}

TEST_F(RetornoSicoob, RefusedFilesLeaveTheReturnAsItWas)
{
    ASSERT_TRUE(importa(grava(fixture("cnab240.ret"), QStringLiteral("CBR756.RET")))
                    .contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")));
    const auto retrato = [&] {
        return valor(R"(SELECT (SELECT string_agg(id_arquivo_retorno || ':' || linha, ',' ORDER BY id_arquivo_retorno)
                                  FROM tulva_fin.arquivo_retorno) || '/' ||
                               (SELECT string_agg(id_log_retorno || ':' || arquivo || ':' || registros, ',')
                                  FROM tulva_fin.log_retorno) || '/' ||
                               (SELECT nome_arquivo FROM tulva_fin.retorno WHERE sequencial_retorno = 7))");
    };
    const QString antes = retrato();
    const QString naoImportado = QStringLiteral("O arquivo não foi importado: 1 registro(s) não puderam ser lidos.\r");
    struct Caso {
        const char* nome;
        int layout;
        const char* arquivo;
        QString nomeArquivo;
        std::function<void(QStringList&)> altera;
        QString mensagem; // the beginning of the last text shown
        bool cortado = false;
    };
    const auto nada = [](QStringList&) {};
    const Caso casos[] = {
        {"name outside the bank's prefix and extension", 0, "cnab240.ret", "SICOOB.TXT", nada,
         "Nome do arquivo fora do padrão para o Banco do Sicoob.\rVerifique os prefixos e extensões de retorno, "
         "cadastrados no Banco."},
        {"CNAB 240 of another bank", 0, "cnab240.ret", "CBR756.RET", [](QStringList& l) { l[0].replace(0, 3, "237"); },
         "O arquivo de retorno é do banco 237, e o retorno é do banco 756!"},
        {"CNAB 400 of another bank", 1, "cnab400.ret", "CBR756.RET", [](QStringList& l) { l[0].replace(76, 3, "237"); },
         "O arquivo de retorno é do banco 237, e o retorno é do banco 756!"},
        {"file cut short", 0, "cnab240.ret", "CBR756.RET", [](QStringList& l) { l.last().chop(10); },
         "O arquivo de retorno está incompleto: a linha 10 tem 230 caracteres, e não 240.", true},
        {"a line of the wrong length", 0, "cnab240.ret", "CBR756.RET", [](QStringList& l) { l[2].append(u' '); },
         "O arquivo de retorno não está no layout esperado: a linha 3 tem 241 caracteres, e não 240."},
        {"CNAB 400 file on a CNAB 240 account", 0, "cnab400.ret", "CBR756.RET", nada,
         "O arquivo de retorno não está no layout esperado: a linha 1 tem 400 caracteres, e não 240."},
        {"a U without its T", 0, "cnab240.ret", "CBR756.RET", [](QStringList& l) { l.removeAt(4); },
         naoImportado + "Linha 5: Segmento U sem o segmento T do seu título."},
        // 7009's parameters ask for an abatement instruction that is not set: the record is
        // refused, not skipped.
        {"a CNAB 400 detail refused", 1, "cnab400.ret", "CBR756.RET",
         [](QStringList& l) { l[2].replace(47, 15, "000000000007009"); },
         naoImportado + "Linha 3: Nos parametros financeiros foi informado"},
        {"layout CNAB 444", 2, "cnab400.ret", "CBR756.RET", nada, "Layout não disponível para o Banco informado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        conta70(QStringLiteral("layout_retorno"), c.layout);
        QStringList linhas = fixture(c.arquivo);
        c.altera(linhas);
        const QStringList textos = importa(grava(linhas, c.nomeArquivo, c.cortado));
        ASSERT_FALSE(textos.isEmpty());
        EXPECT_TRUE(textos.last().startsWith(c.mensagem)) << textos.last().toStdString();
        EXPECT_FALSE(textos.contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!")));
        EXPECT_EQ(retrato(), antes);
        EXPECT_EQ(itensNaGrade, 3);
    }
}

} // namespace
