#pragma once

// What the importer tests share: a return's stored items as a golden text, the comparison with
// the golden file, and the CNAB 400 members' cases, each a fixture imported into return 1 through
// its detail form, as the user imports it.
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <span>
#include <string>
#include <vector>

namespace tulva::test {

// The columns of ARQUIVO_RETORNO a golden file holds, in its order: what the importer reads and
// what the lookups complete.
inline const QStringList& ColunasGolden()
{
    static const QStringList colunas = {
        "LINHA", "SEU_NUMERO", "NOSSO_NUMERO", "SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_CONTA_CORRENTE",
        "SEQUENCIAL_CONTA_ORIGINAL", "CODIGO_OCORRENCIA", "DESCRICAO_OCORRENCIA", "MOTIVO_REJEICAO", "DATA_MOVIMENTO",
        "DATA_CREDITO", "VALOR_PAGO", "VALOR_DESPESA", "VALOR_TITULO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
        "VALOR_BRUTO", "EXECUTA_RET_INSTRUCAO", "EXECUTA_MOV_BANCARIO", "ATUALIZA_NOSSO_NUMERO", "VENCIDO",
        "DATA_VENCIMENTO", "NUMERO_TITULO", "CODIGO_EMPRESA", "NUMERO_CONTA_CORRENTE", "NUMERO_AGENCIA",
        "OBS_IMPORTACAO"};
    return colunas;
}

// The return's items as a golden file holds them: a line naming the columns, then one item a line
// in the order of LINHA, "|" between the values, "-" for Null, dates as yyyy-mm-dd.
inline QString ItensRetorno(platform::Connection& banco, double retorno)
{
    QStringList valores;
    for (const QString& c : ColunasGolden()) // the columns are this file's own names, never input
        valores << (c.startsWith(u"DATA_") ? QStringLiteral("coalesce(to_char(%1, 'YYYY-MM-DD'), '-')").arg(c)
                                            : QStringLiteral("coalesce(%1::text, '-')").arg(c));
    auto r = banco.exec(QStringLiteral("SELECT concat_ws('|', %1) FROM tulva_fin.arquivo_retorno "
                                       "WHERE sequencial_retorno = :retorno ORDER BY linha, id_arquivo_retorno")
                            .arg(valores.join(u", ")), {{"retorno", retorno}});
    QString texto = "# " + ColunasGolden().join(u'|') + u'\n';
    for (int i = 0; i < r.rowCount(); ++i) texto += r.value(i, 0).toString() + u'\n';
    return texto;
}

inline QString Golden(const QString& nome)
{
    QFile f(QStringLiteral(RETORNO_FIXTURES "/golden/") + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A differing result is written into the build folder, for the reviewer to compare.
inline void ComparaComGolden(const QString& itens, const QString& nome)
{
    if (itens == Golden(nome)) return;
    QFile saida(QDir::current().filePath(nome));
    if (saida.open(QIODevice::WriteOnly)) saida.write(itens.toUtf8());
    ADD_FAILURE() << nome.toStdString() << " differs from its golden file; written to " << saida.fileName().toStdString();
}

// Return 1 of the return seeds (agency 1, account 10, titles 1001 to 1009 and 2001) moved to the
// bank `codigoBanco`, whose files `exportacao` reads under the account's layout index `layout`:
// the bank is made when missing, with bank 237's occurrence codes (06 settles, 02 entry
// confirmed, 09 write-off).
inline void PreparaMembro(platform::Connection& banco, int codigoBanco, const QString& exportacao, int layout)
{
    const platform::Params p = {{"banco", codigoBanco}, {"exportacao", exportacao}, {"layout", layout}};
    banco.execute(R"(INSERT INTO tulva_fin.banco (codigo_banco, nome) SELECT :banco, 'Banco ' || :banco
                      WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.banco WHERE codigo_banco = :banco))", p);
    banco.execute("UPDATE tulva_fin.banco SET retorno_cobranca_eletronica = :exportacao WHERE codigo_banco = :banco", p);
    banco.execute(R"(INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca,
                         codigo_instrucao_retorno, liquida_titulo, retorna_tit_carteira_cobranca)
                     SELECT :banco, codigo_instrucao_cobranca, codigo_instrucao_retorno, liquida_titulo,
                            retorna_tit_carteira_cobranca
                       FROM tulva_fin.instrucao_banco i WHERE codigo_banco = 237
                        AND NOT EXISTS (SELECT 1 FROM tulva_fin.instrucao_banco j
                                         WHERE j.codigo_banco = :banco
                                           AND j.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca))", p);
    banco.execute("UPDATE tulva_fin.agencia SET codigo_banco = :banco WHERE sequencial_agencia = 1", p);
    banco.execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = :banco WHERE sequencial_conta_corrente IN (10, 20)", p);
    banco.execute("UPDATE tulva_fin.retorno SET codigo_banco = :banco WHERE sequencial_retorno = 1", p);
    banco.execute("UPDATE tulva_fin.conta_corrente SET layout_retorno = :layout WHERE sequencial_conta_corrente = 10", p);
}

// What an import through the detail form left.
struct ImportacaoPeloDetalhe {
    QStringList textos; // every text shown, in order
    bool concluida = false;
};

// Imports the file through the detail form of the return as the user does: replacing the items
// read before, and not processing afterwards.
// `respostas`: the answers to the importer's own questions, in order.
inline ImportacaoPeloDetalhe ImportaPeloDetalhe(const QString& caminho, double retorno = 1,
                                               std::span<const QMessageBox::StandardButton> respostas = {})
{
    test::ScriptedUi ui;
    cob::retorno::TF_ArquivoRetornoDetalhe detalhe(retorno);
    detalhe.show();
    if (detalhe.qryRetorno->recordCount() > 0) ui.answer(QMessageBox::Yes);
    for (const QMessageBox::StandardButton r : respostas) ui.answer(r);
    ui.answer(QMessageBox::Ok);
    ui.answer(QMessageBox::No); // "Deseja processar o retorno?"
    ui.saveAs(caminho);
    detalhe.B_ImportarArquivo->click();
    ImportacaoPeloDetalhe r;
    r.textos = ui.texts();
    r.concluida = r.textos.contains(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!"));
    return r;
}

// A case of a CNAB 400 member: its fixture imported into return 1 through the detail form, after
// PreparaMembro and the case's own difference; the items stored compared with a golden file, or
// the file refused with a text and return 1 left as it was.
struct CasoMembro {
    const char* exportacao;  // the export, by its name in tulvacob's list
    int banco;               // the bank return 1 is moved to
    int layout;              // the account's layout index
    const char* arquivo;     // under retorno/retorno400/
    const char* golden;      // under retorno/golden/; "" when the file is refused
    QString recusa = {};     // the beginning of the last text shown, when refused
    const char* ajuste = ""; // SQL statements (";" between them) of the case's own difference
    const char* nome = "CBR1.RET"; // the name the file is imported under
    std::vector<QMessageBox::StandardButton> respostas = {}; // the answers to the importer's questions
};

// The fixture of the importers' tests through the detail form: the library connected, tulvacob's
// importers as the export table, a folder for the files imported.
class ImportadoresPeloDetalhe : public CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::setExportTable(cob::ImportadoresRetorno());
    }
    void TearDown() override
    {
        platform::setExportTable({});
        CobConectada::TearDown();
    }
    QTemporaryDir dir;
};

// Every case from the return seeds; the export table must hold the members' exports
// (cob::ImportadoresRetorno()).
inline void ConfereMembros(platform::Connection& banco, const QString& pasta, std::span<const CasoMembro> casos)
{
    for (const CasoMembro& c : casos) {
        SCOPED_TRACE(std::string(c.exportacao) + " " + c.arquivo + " " + c.golden);
        Semeia(banco);
        PreparaMembro(banco, c.banco, QString::fromLatin1(c.exportacao), c.layout);
        if (*c.ajuste) Roda(banco, QString::fromUtf8(c.ajuste));
        // Items already there, which a refused file must leave as they were.
        banco.execute(R"(INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, seu_numero)
                         VALUES (nextval('tulva_fin.sq_arquivo_retorno'), 1, 1, 'ANTES'))");
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(c.nome));
        QFile::remove(caminho);
        ASSERT_TRUE(QFile::copy(QStringLiteral(RETORNO_FIXTURES "/retorno400/") + c.arquivo, caminho));
        const ImportacaoPeloDetalhe r = ImportaPeloDetalhe(caminho, 1, c.respostas);
        if (*c.golden) {
            EXPECT_TRUE(r.concluida) << r.textos.join(u'\n').toStdString();
            ComparaComGolden(ItensRetorno(banco, 1), QString::fromLatin1(c.golden));
        } else {
            EXPECT_FALSE(r.concluida);
            ASSERT_FALSE(r.textos.isEmpty());
            EXPECT_TRUE(r.textos.last().startsWith(c.recusa)) << r.textos.last().toStdString();
            EXPECT_EQ(banco.scalar("SELECT string_agg(seu_numero, ',') FROM tulva_fin.arquivo_retorno").toString(),
                      QStringLiteral("ANTES"));
        }
    }
}

} // namespace tulva::test
