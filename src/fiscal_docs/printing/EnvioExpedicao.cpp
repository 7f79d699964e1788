// The customers' shipping-data files of a romaneio's selected notes: checks, file, queue, removal.
#include "fiscal_docs/printing/EnvioExpedicao.h"

#include "fiscal_docs/printing/ArquivoExpedicao.h"
#include "fiscal_docs/printing/ExpedicaoEmail.h"
#include "frame/Arquivos.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace tulva::fiscal_docs::printing {

namespace {

// PostgreSQL's type numbers for real and double precision, compared with the result's column type
// to tell the writer which columns are floating point. A numeric column has another number and is
// not marked.
constexpr unsigned kFloat4 = 700;
constexpr unsigned kFloat8 = 701;

void vermelho(console::ClienteEdoc& cliente, const QString& texto) { cliente.exibirLog(texto, console::kVermelho); }

// The order of the rows becomes the order of the file's columns, and descricao is kept as the
// alias. A layout without fields gives an empty list, which makes the caller skip the note.
QList<CampoLayoutExpedicao> CamposDoLayout(platform::Connection& banco, const QVariant& layout)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT campo, formato, descricao
          FROM tulva_ven.v_arquivo_expedicao
         WHERE id_layout_arquivo_exp_rec = :layout
         ORDER BY ordem)"),
                                          {{QStringLiteral("layout"), layout}});
    QList<CampoLayoutExpedicao> campos;
    for (int i = 0; i < r.rowCount(); ++i) campos.append({r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString()});
    return campos;
}

} // namespace

std::optional<QString> RecusaPastaExpedicao(const QString& pasta)
{
    // The tests run on a trimmed copy with "\" turned into "/", so both separators are judged
    // alike, while the message quotes the setting as typed. The ".." test looks at the plain text:
    // a folder named "a..b" is refused too. cleanPath reduces spellings such as "/." to "/".
    QString p = pasta.trimmed();
    p.replace(u'\\', u'/');
    if (p.contains(QStringLiteral("..")) || QDir::cleanPath(p) == u"/")
        return QStringLiteral("A pasta do Arquivo Expedição não é permitida: \"%1\"").arg(pasta);
    return std::nullopt;
}

QString PastaArquivoExpedicao()
{
    // An empty setting returns before the two checks, so they apply to a configured folder alone.
    // The refusal is tested first, and isDir then fails both for a missing path and for one that
    // is a file.
    const QString ajuste = platform::setting(QStringLiteral("edoc/pasta_expedicao")).trimmed();
    if (ajuste.isEmpty()) return frame::PastaPrivadaUsuario();
    if (const auto recusa = RecusaPastaExpedicao(ajuste)) throw platform::Error(*recusa);
    if (!QFileInfo(ajuste).isDir()) throw platform::Error(QStringLiteral("A pasta do Arquivo Expedição não existe: \"%1\"").arg(ajuste));
    return QDir(ajuste).absolutePath();
}

QString NomeArquivoExpedicao(const QString& pasta, const QString& numeroDocumento, const QString& extensao)
{
    // The number becomes part of a file name, so blanks around it are dropped and separators, ".."
    // and the null character are refused. With folder "/dados", number " 123 " and extension
    // ".txt" the result is "/dados/EXPEDICAO_NF123.txt".
    const QString numero = numeroDocumento.trimmed();
    if (numero.isEmpty() || numero.contains(u'/') || numero.contains(u'\\') || numero.contains(QStringLiteral(".."))
        || numero.contains(QChar(0)))
        return {};
    const QDir dir(pasta);
    const QString completo = dir.absoluteFilePath(QStringLiteral("EXPEDICAO_NF") + numero + extensao);
    // A second check on the finished path: its parent must be the folder itself, which also covers
    // a separator that came in with the extension.
    if (QFileInfo(completo).absolutePath() != dir.absolutePath()) return {};
    return completo;
}

ResultadoArquivoExpedicao gerarArquivoExpedicao(console::ClienteEdoc& cliente, platform::Connection& banco,
                                                const QList<CampoLayoutExpedicao>& campos, const NotaExpedicao& nota,
                                                const QString& tipoLayout, const QString& pasta)
{
    // Both flags start false and the early returns below hand them back that way, so a note that
    // stops before queueing counts as not sent.
    ResultadoArquivoExpedicao resultado;
    // DISTINCT keeps an address registered twice from getting the file twice. The list may be
    // empty; that is dealt with at the end, after the file has been written.
    const platform::Result enderecos = banco.exec(QStringLiteral(R"(
        SELECT DISTINCT email
          FROM tulva_ven.entidade_email
         WHERE id_entidade = :entidade AND tipo_mail = 'FA' AND trim(email) <> ''
         ORDER BY email)"),
                                                  {{QStringLiteral("entidade"), nota.idEntidadeDest}});
    const platform::Result dados = banco.exec(QStringLiteral(R"(
        SELECT *
          FROM tulva_ven.v_dados_layout_arquivo_exp_rec
         WHERE id_nota_fiscal = :id_nota_fiscal
         ORDER BY hora_leitura, numero_caixa, lote)"),
                                              {{QStringLiteral("id_nota_fiscal"), nota.id}});
    if (dados.rowCount() == 0) {
        vermelho(cliente, QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora "
                                         "para envio do Arquivo por E-mail!"));
        return resultado;
    }
    // A kind the writer does not know (a lower-case letter too) writes and sends nothing.
    const QString extensao = ExtensaoExpedicao(tipoLayout);
    if (extensao.isEmpty()) return resultado;
    const QString arquivo = NomeArquivoExpedicao(pasta, nota.numeroDocumento, extensao);
    if (arquivo.isEmpty()) {
        vermelho(cliente, QStringLiteral("Nome de arquivo inválido para o Arquivo Expedição do documento ") + nota.numeroDocumento
                              + QStringLiteral("!"));
        return resultado;
    }
    // A file left by an earlier run for the same note is removed before formatting starts, so a
    // failure further down cannot leave old contents under this name.
    QFile::remove(arquivo);

    // The layout's fields are picked from the shipped lines by name: the columns come from the
    // catalogue only, and the aliases never reach a statement.
    int coluna = 0;
    // The lambda reads `coluna` by reference when it is called, so the message names the field
    // being worked on at the failure. The index starts at 0 and is shown plus one: 2 gives "3 - "
    // and the third alias. value() yields an empty alias when the index is past the end, where
    // at() would not be allowed.
    const auto problema = [&] {
        vermelho(cliente, QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                                         "configurado possui o campo ")
                              + QString::number(coluna + 1) + QStringLiteral(" - ") + campos.value(coluna).alias
                              + QStringLiteral(" com problema de formato.")
                              + QStringLiteral(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! "));
    };
    QByteArray bytes;
    try {
        QList<CampoExpedicao> colunas;
        QList<int> indices;
        // The loop advances the outer `coluna` on purpose; a local counter would leave the error
        // message pointing at the first field.
        for (coluna = 0; coluna < campos.size(); ++coluna) {
            const int indice = dados.columnIndex(campos.at(coluna).campo);
            if (indice < 0) throw platform::Error(QStringLiteral("Campo desconhecido: ") + campos.at(coluna).campo);
            const unsigned tipo = dados.columnType(indice);
            colunas.append({campos.at(coluna).alias, campos.at(coluna).formato, tipo == kFloat4 || tipo == kFloat8});
            indices.append(indice);
        }
        QList<QList<QVariant>> linhas;
        for (int l = 0; l < dados.rowCount(); ++l) {
            QList<QVariant> linha;
            // Values are taken in the layout's order and not the view's, so each row lines up with
            // `colunas`, and a layout may name the same column twice.
            for (int indice : indices) linha.append(dados.value(l, indice));
            linhas.append(linha);
        }
        // The formats run on the database; inside a caller's transaction a refused mask is rolled
        // back to its savepoint and leaves that transaction usable.
        platform::Transaction formatos(banco);
        FormatosExpedicao f(banco);
        // The writer gets the address of `coluna` so that it can record the field it is
        // formatting, which the handler below then names.
        bytes = EscreveArquivoExpedicao(tipoLayout, colunas, linhas, f, &coluna);
        // The finished bytes are already in memory and the transaction served the formatting
        // alone, so it is rolled back on success as well.
        formatos.rollback();
    } catch (const std::exception&) {
        problema();
        return resultado;
    }
    // QSaveFile writes to a temporary file and puts it under the final name at commit, so a short
    // write or a failed commit leaves no partial file to be attached.
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit()) {
        vermelho(cliente, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, saida.errorString()));
        return resultado;
    }

    // Starts false without addresses, and a single failure turns it false for the whole note while
    // the remaining addresses are still tried. With three addresses and the second failing, two
    // are queued, the file stays in the folder and `enviado` is false.
    bool enfileirados = enderecos.rowCount() > 0;
    for (int e = 0; e < enderecos.rowCount(); ++e) {
        const ResultadoExpedicaoEmail r = enviarArquivoExpedicaoEmail(banco, arquivo, enderecos.value(e, 0).toString(),
                                                                      nota.empresa.toLongLong(), QString::number(nota.id),
                                                                      nota.numeroPedido);
        resultado.existeAutoTexto = r.existeAutoTexto;
        if (!r.enfileirado) {
            vermelho(cliente, r.erro);
            enfileirados = false;
        }
    }
    // A failed queueing leaves the file for the user to see; a queued one is no longer needed.
    if (enfileirados || enderecos.rowCount() == 0) QFile::remove(arquivo);
    if (enderecos.rowCount() == 0)
        vermelho(cliente, QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                                         "documento ")
                              + nota.numeroDocumento + QStringLiteral("!"));
    resultado.enviado = enfileirados;
    return resultado;
}

void enviarArquivoExpedicao(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<NotaExpedicao>& notas)
{
    if (notas.isEmpty()) return;
    // The ids go to the database as one array in the caller's order; their positions there are
    // what leads each row back to its entry in `notas`.
    QVariantList ids;
    for (const NotaExpedicao& n : notas) ids.append(n.id);
    // Every note's customer and layout in one read, in the selection's order.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT s.ordem, nf.numero_documento::text, nf.codigo_empresa, nf.nome_dest, nf.id_entidade_dest,
               c.id_entidade IS NOT NULL, coalesce(c.enviar_arquivo_expedicao_email, 0), c.id_layout_arquivo_exp_rec,
               l.id_layout_arquivo_exp_rec IS NOT NULL, l.ativo, l.expedicao, l.formato
          FROM unnest(CAST(:notas AS numeric[])) WITH ORDINALITY s(id, ordem)
          JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id
          LEFT JOIN LATERAL (SELECT c.id_entidade, c.enviar_arquivo_expedicao_email, c.id_layout_arquivo_exp_rec
                               FROM tulva_fin.cliente c
                               JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
                              WHERE c.id_entidade = nf.id_entidade_dest
                              ORDER BY c.codigo_cliente
                              LIMIT 1) c ON true
          LEFT JOIN tulva_ven.layout_arquivo_exp_rec l ON l.id_layout_arquivo_exp_rec = c.id_layout_arquivo_exp_rec
         ORDER BY s.ordem)"),
                                          {{QStringLiteral("notas"), platform::arrayLiteral(ids)}});
    bool primeira = true;
    bool ultimaEnviada = false;
    bool existeAutoTexto = false;
    std::optional<QString> pasta;
    // A layout's fields are read once in a run and shared by the notes whose customers use it.
    QHash<qint64, QList<CampoLayoutExpedicao>> camposPorLayout;
    for (int i = 0; i < r.rowCount(); ++i) {
        // Cleared at the top so that a note skipped by a `continue`, or one whose file throws,
        // counts as not sent. The closing log line therefore depends on the last row.
        ultimaEnviada = false;
        // The row's own position is used and not `i`, because the inner join drops an id that has
        // no nota_fiscal row and later rows would then shift. Position 1 is index 0 of the list.
        NotaExpedicao nota = notas.at(r.value(i, 0).toInt() - 1);
        nota.numeroDocumento = r.value(i, 1).toString();
        nota.empresa = r.value(i, 2);
        nota.nomeDest = r.value(i, 3).toString();
        nota.idEntidadeDest = r.value(i, 4);
        const QVariant layout = r.value(i, 7);
        // The customer's layout is checked whatever its flag says; a customer without one passes.
        if (r.value(i, 8).toBool()) {
            const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout.toString()
                                   + QStringLiteral(" parametrizado nas Preferências do Cliente ") + nota.idEntidadeDest.toString();
            // A null ativo reads as 0 and is treated as inactive; the expedicao test below works
            // the same way.
            if (r.value(i, 9).toInt() == 0) {
                vermelho(cliente, inicio + QStringLiteral(" não está Ativo."));
                continue;
            }
            if (r.value(i, 10).toInt() == 0) {
                vermelho(cliente, inicio + QStringLiteral(" não é do tipo Expedição."));
                continue;
            }
        }
        // No customer, or a flag other than 1, is an ordinary case and is passed over without a
        // log line.
        if (!r.value(i, 5).toBool() || r.value(i, 6).toInt() != 1) continue;
        if (primeira) {
            cliente.exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."));
            cliente.exibirLog(QStringLiteral("Carregando parâmetros..."));
            primeira = false;
        }
        // A customer without a layout gets key 0. The field query then compares with null, finds
        // nothing, and the empty list skips the note.
        const qint64 idLayout = layout.toLongLong();
        if (!camposPorLayout.contains(idLayout)) camposPorLayout.insert(idLayout, CamposDoLayout(banco, layout));
        // This reference points into the hash and holds while nothing is inserted; the next
        // insertion comes in a later turn of the loop.
        const QList<CampoLayoutExpedicao>& campos = camposPorLayout[idLayout];
        if (campos.isEmpty()) continue;
        // The folder is worked out at the first note that gets this far and then reused, so a bad
        // setting is not reported in a run where no note needs a file.
        if (!pasta) {
            try {
                pasta = PastaArquivoExpedicao();
            } catch (const std::exception& e) {
                // Every file would go to the same refused folder: none is written.
                vermelho(cliente, QString::fromUtf8(e.what()));
                return;
            }
        }
        // A failure of one note's file (a lost connection, a refused read) is its red line; the
        // next note follows.
        try {
            const ResultadoArquivoExpedicao feito =
                gerarArquivoExpedicao(cliente, banco, campos, nota, r.value(i, 11).toString(), *pasta);
            ultimaEnviada = feito.enviado;
            existeAutoTexto = feito.existeAutoTexto;
        } catch (const platform::Abort&) {
            // Abort has its own handler so that it ends the run instead of becoming one note's red
            // line.
            throw;
        } catch (const std::exception& e) {
            vermelho(cliente, platform::MensagemDe(e));
        }
    }
    if (ultimaEnviada && existeAutoTexto) cliente.exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."));
}

} // namespace tulva::fiscal_docs::printing
