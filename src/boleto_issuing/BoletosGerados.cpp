// The boletos a run generated: their records, and the recorded files read back, opened, printed
// and merged.
#include "boleto_issuing/BoletosGerados.h"

#include "boleto/SaidaBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

namespace tulva::boleto_issuing {

namespace {

// A file that cannot be opened raises instead of giving empty bytes, so GravaBoletoGerado stops
// before it records anything.
QByteArray LeArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("Não foi possível ler o arquivo do boleto %1: %2").arg(arquivo, f.errorString()));
    return f.readAll();
}

// An invalid QVariant is bound as SQL null. isEmpty is true for a null and for an empty QString,
// so both are stored alike, while a text of spaces is kept as text.
QVariant TextoOuNulo(const QString& texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

// Fills one parameter set with what both targets share, then takes one of two paths that each end
// in their own commit: the credit-bureau item, or the title's history plus the title itself.
void GravaBoletoGerado(platform::Connection& banco, double idSerasaPefinItem, const BoletoGerado& b)
{
    // Read before the transaction opens, so an unreadable file leaves the database untouched.
    const QByteArray conteudo = LeArquivo(b.Arquivo);
    const QString nome = QFileInfo(b.Arquivo).fileName();
    platform::Params p{{QStringLiteral("boleto_impresso"), conteudo}, {QStringLiteral("nome_arquivo"), nome}};
    // The array counts from 0 and the columns from 1: Instrucoes[0] goes to linha_instrucao_1 and
    // Instrucoes[7] to linha_instrucao_8. Unused lines become null.
    for (int i = 0; i < 8; ++i) p.bind(QStringLiteral("linha_instrucao_%1").arg(i + 1), TextoOuNulo(b.Instrucoes[size_t(i)]));

    platform::Transaction unidade(banco);
    if (idSerasaPefinItem != 0) {
        // These three names occur only in the item's UPDATE; the history path binds its own set
        // further down.
        p.bind(QStringLiteral("linha_digitavel"), TextoOuNulo(b.LinhaDigitavel))
            .bind(QStringLiteral("local_pagamento"), TextoOuNulo(b.LocalPagamento))
            .bind(QStringLiteral("id"), idSerasaPefinItem);
        // The row count is kept because an UPDATE that matches no row is not a database error;
        // without the check below, an unknown id would pass as success.
        const qint64 linhas = banco.execute(QStringLiteral(R"(
            UPDATE tulva_fin.serasa_pefin_item
               SET boleto_impresso = :boleto_impresso, nome_arquivo = :nome_arquivo, linha_digitavel = :linha_digitavel,
                   linha_instrucao_1 = :linha_instrucao_1, linha_instrucao_2 = :linha_instrucao_2,
                   linha_instrucao_3 = :linha_instrucao_3, linha_instrucao_4 = :linha_instrucao_4,
                   linha_instrucao_5 = :linha_instrucao_5, linha_instrucao_6 = :linha_instrucao_6,
                   linha_instrucao_7 = :linha_instrucao_7, linha_instrucao_8 = :linha_instrucao_8,
                   local_pagamento = :local_pagamento
             WHERE id_serasa_pefin_item = :id)"), p);
        // The boleto would be lost: the temporary title it was made for is deleted afterwards.
        if (linhas != 1)
            throw platform::Error(QStringLiteral("O item de negativação %1 não existe: o boleto não foi gravado!")
                                      .arg(QString::number(idSerasaPefinItem, 'f', 0)));
        unidade.commit();
        return;
    }

    // Every line gets its CR LF, the last one too: "A" and "B" give "A\r\nB\r\n". An empty list
    // leaves the text empty and is stored as null.
    QString mensagem;
    for (const QString& linha : b.Mensagem) mensagem += linha + QStringLiteral("\r\n");
    p.bind(QStringLiteral("titulo"), b.SequencialTitulo)
        .bind(QStringLiteral("origem"), TextoOuNulo(b.Origem))
        .bind(QStringLiteral("valor"), b.Valor)
        .bind(QStringLiteral("mensagem"), TextoOuNulo(mensagem))
        .bind(QStringLiteral("justificativa"), TextoOuNulo(b.Justificativa));
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber_boleto
               (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao,
                data_criacao, origem, valor_boleto, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3,
                linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8,
                mensagem_completa, justificativa)
        VALUES (nextval('tulva_fin.sq_titulo_receber_boleto'), :titulo, :nome_arquivo, :boleto_impresso,
                tulva.usuario_banco(), localtimestamp(0), :origem, :valor, :linha_instrucao_1, :linha_instrucao_2,
                :linha_instrucao_3, :linha_instrucao_4, :linha_instrucao_5, :linha_instrucao_6, :linha_instrucao_7,
                :linha_instrucao_8, :mensagem, :justificativa))"), p);
    // The history row has no column for the typeable line; the title holds just one, which each
    // new boleto replaces. An empty line clears it to null.
    banco.execute(QStringLiteral(R"(
        UPDATE tulva_fin.titulo_receber SET linha_digitavel_boleto = :linha
         WHERE sequencial_titulo_receber = :titulo)"),
        {{QStringLiteral("linha"), TextoOuNulo(b.LinhaDigitavel)}, {QStringLiteral("titulo"), b.SequencialTitulo}});
    // The new history row and the title's typeable line take effect together.
    unidade.commit();
}

bool BoletoJaGerado(platform::Connection& banco, double sequencialTitulo)
{
    return banco.exec(QStringLiteral(R"(
        SELECT 1 FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :seq_boleto LIMIT 1)"),
        {{QStringLiteral("seq_boleto"), sequencialTitulo}}).rowCount() > 0;
}

QString NomeArquivoBoletoPadrao(double sequencialTitulo, const QDateTime& momento)
{
    // Seventeen significant digits keep a long key whole: 1234567 gives "Tit1234567", where the
    // default six would give "1.23457e+06".
    return QStringLiteral("Tit") + QString::number(sequencialTitulo, 'g', 17) + momento.toString(QStringLiteral("ddMMyyyyHHmmss"))
           + QStringLiteral(".pdf");
}

QString NomeArquivoBoletoSeguro(const QString& nomeArquivo)
{
    QString nome = nomeArquivo.trimmed();
    // The later of the two separators wins: in "C:\temp\Tit5.pdf" they are found at -1 and 7, so
    // the text from 8 on, "Tit5.pdf", is kept. With neither, -1 + 1 keeps the whole name.
    const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    // The path is cut off first; replacing characters before that could turn the separators into
    // ordinary ones and pull folder names into the file name.
    nome = frame::NomeArquivoValido(nome.mid(barra + 1)).trimmed();
    // Tested before the suffix is added, since ".." would otherwise become "...pdf" and pass as a
    // name. A text ending in a separator is empty here.
    if (nome.isEmpty() || nome == u"." || nome == u"..") return {};
    // "Tit5.PDF" stays as it is, while "Tit5.txt" becomes "Tit5.txt.pdf".
    if (!nome.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) nome += QStringLiteral(".pdf");
    return nome;
}

QString carregarBoleto(platform::Connection& banco, double sequencialTitulo)
{
    // Of two boletos made in the same second, the later key is the current one.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT /*PRG# 0000*/ boleto_impresso, nome_arquivo
          FROM tulva_fin.titulo_receber_boleto
         WHERE sequencial_titulo_receber = :sequencial_titulo_receber
         ORDER BY data_criacao DESC, id_titulo_receber_boleto DESC
         LIMIT 1)"),
        {{QStringLiteral("sequencial_titulo_receber"), sequencialTitulo}});
    // The query stands outside the try, so a database error reaches the caller, while a title
    // without a boleto gives an empty name.
    if (r.rowCount() == 0) return {};
    try {
        // A recorded name never leads out of the private folder: its last part alone is used.
        QString nome = NomeArquivoBoletoSeguro(r.value(0, 1).toString());
        if (nome.isEmpty()) nome = NomeArquivoBoletoPadrao(sequencialTitulo);
        const QString arquivo = QDir(boleto::PastaPdfBoleto()).filePath(nome);
        // QSaveFile writes to a temporary file and replaces the target at commit, so an earlier
        // copy under this name stays whole if writing fails.
        QSaveFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly)) return {};
        saida.write(r.value(0, 0).toByteArray());
        // A failed write makes commit return false, which is why the result of write needs no test
        // of its own.
        return saida.commit() ? arquivo : QString();
    } catch (const std::exception&) {
        return {};
    }
}

bool ImprimeBoletoGerado(platform::Connection& banco, double sequencialTitulo, bool visualizar)
{
    // carregarBoleto lets query errors through; here they become false, the same answer as for a
    // title without a boleto.
    try {
        const QString arquivo = carregarBoleto(banco, sequencialTitulo);
        if (arquivo.isEmpty()) return false;
        return visualizar ? frame::AbreArquivo(arquivo) : frame::ImprimeArquivo(arquivo);
    } catch (const std::exception&) {
        return false;
    }
}

QString ImprimeBoletosGerados(platform::Connection& banco, const QStringList& boletos, int imprimir)
{
    try {
        const bool visualiza =
            frame::PermissaoFuncionario(banco, QStringLiteral("modo_emissao_documento_edoc")).toString() == u"V";
        // A merged file of this run's own, beside the boletos: two runs never overwrite each
        // other's, and the folder goes with the library.
        const QString juntado =
            frame::JuntaPDF(boletos, QStringLiteral("Boletos-%1.pdf").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)),
                            boleto::PastaPdfBoleto());
        // Printing needs both a mode other than "V" and a nonzero imprimir: mode "V" with imprimir
        // 1 still opens the file.
        const bool feito = (visualiza || imprimir == 0) ? frame::AbreArquivo(juntado) : frame::ImprimeArquivo(juntado);
        return feito ? juntado : QString();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tulva::boleto_issuing
