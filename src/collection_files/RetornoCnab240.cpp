// FEBRABAN CNAB 240 return importer: each title's segment T and segment U become one item.
#include "collection_files/RetornoCnab240.h"

#include "collection_files/RetornoCobranca.h"
#include "platform/Abort.h"
#include "platform/Currency.h"
#include "platform/DatabaseError.h"

#include <QDate>

namespace tulva::cob {

namespace {

// Positions are 1-based and inclusive, as in the bank's table; values are trimmed.
QString campo(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1).trimmed(); }

// Blank or non-numeric text counts as 0 instead of failing the record. Fields of up to 15 digits,
// the longest read here, are held exactly by a double.
double numero(const QString& texto)
{
    bool ok = false;
    const double v = texto.toDouble(&ok);
    return ok ? v : 0;
}

// DDMMYYYY; zeros or a date that does not exist give Null.
QVariant data(const QString& texto)
{
    if (texto.size() != 8 || texto == u"00000000") return {};
    const QDate d(texto.mid(4, 4).toInt(), texto.mid(2, 2).toInt(), texto.left(2).toInt());
    return d.isValid() ? QVariant(d) : QVariant();
}

// Amounts of 15 digits with two implied decimals, read exactly.
QVariant valor(const QString& texto)
{
    // Integer arithmetic keeps the cents exact: "000000000012345" gives 12345 cents, or 1234500
    // units of a ten-thousandth, which is 123.45. Any non-digit makes the amount zero, and 15
    // digits times 100 still fit in 64 bits.
    qint64 centavos = 0;
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') return QVariant::fromValue(platform::Currency());
        centavos = centavos * 10 + (c.unicode() - u'0');
    }
    return QVariant::fromValue(platform::Currency::fromUnits(centavos * 100));
}

} // namespace

// Checks the file as a whole first and throws if it is not this bank's. After that a failure
// concerns a single segment: it is noted through RecusaRegistro with its line in the file and the
// loop goes on. Segment T creates the item and identifies its title and account; the U that
// follows adds amounts and dates to the same item.
void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f)
{
    const int banco = int(f.codigo_banco);
    if (!f.NomeArquivoPadraoBanco(f.codigo_banco, f.ArquivoImportado)) {
        ExibeMensagem(QStringLiteral("Nome do arquivo fora do padrão para o Banco %1.\rVerifique os prefixos e extensões "
                                     "de retorno, cadastrados no Banco.").arg(banco),
                      TtipoMensagem::alerta);
        // The user has already seen the message above, so the import ends without a second one.
        platform::abortSilently();
    }
    const QStringList linhas = LeArquivoRetorno(f.ArquivoImportado, 240);
    // A file of another layout or of another bank is refused before anything is read from it.
    const QString& cabecalho = linhas.first();
    if (campo(cabecalho, 4, 7) != u"0000" || campo(cabecalho, 8, 8) != u"0")
        throw platform::Error(QStringLiteral("O arquivo não é um retorno CNAB 240: a primeira linha não é o "
                                             "cabeçalho do arquivo."));
    // Compared as numbers, so "001" in the file matches bank 1.
    if (int(numero(campo(cabecalho, 1, 3))) != banco)
        throw platform::Error(QStringLiteral("O arquivo de retorno é do banco %1, e o retorno é do banco %2!")
                                  .arg(campo(cabecalho, 1, 3)).arg(banco));
    if (f.ProgressaoImportacao) f.ProgressaoImportacao(0, int(linhas.size()));
    // With any other layout index the import ends here, after the header checks and without items.
    if (f.rgLayout != 0 && f.rgLayout != 1) return;

    QString creditoLote;
    // Counts every segment T, refused ones included, and goes into LINHA. It is therefore the
    // ordinal of the title, not the line in the file, which is linhaArquivo.
    int contaT = 0;
    // The item of the last segment T, while the next detail may still be its segment U; -1 once
    // that T failed or its U was read, so that a U never lands on another title's item.
    qsizetype itemT = -1;
    // Set while reading a T and used by its U, so it has to live outside the loop.
    double cobrancaCaucionada = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        if (f.ProgressaoImportacao) f.ProgressaoImportacao(i + 1, int(linhas.size()));
        const QString& linha = linhas[i];
        const int linhaArquivo = i + 1;
        const QString tipo = campo(linha, 8, 8);
        if (tipo == u"1") {
            // Kept until the next batch header, as it applies to all titles of the batch; only
            // pledged collection uses it.
            creditoLote = campo(linha, 200, 207);
            continue;
        }
        if (tipo != u"3") continue;
        // Position 14, read untrimmed so that a blank segment code still shows as a blank in the
        // refusal.
        const QString segmento = linha.mid(13, 1);
        if (segmento == u"T") {
            ++contaT;
            itemT = -1;
            // The size before NovoItem is both the new item's index and the length to return to if
            // this T fails.
            const qsizetype posicao = qsizetype(f.itens.size());
            try {
                ItemRetorno& item = f.NovoItem();
                const QString referencia = campo(linha, 106, 130);
                item["SEU_NUMERO"] = referencia;
                // The 25-character reference holds two keys: the account in its first 10 digits
                // and the title in the last 15. "0000000012" followed by "000000000004567" means
                // account 12, title 4567. The title key is only a starting point, replaced below
                // by what LocalizaSequencialTitulo returns.
                double chaveTitulo = numero(campo(linha, 116, 130));
                // Layout 1 decides before the bank does, so bank 341 uses its own positions only
                // under layout 0.
                const QString nossoNumero = f.rgLayout == 1 ? campo(linha, 47, 57)
                                          : banco == 341    ? campo(linha, 41, 49)
                                                            : campo(linha, 38, 57);
                item["NOSSO_NUMERO"] = nossoNumero;
                QString foraDoRetorno;
                chaveTitulo = f.LocalizaSequencialTitulo(f.codigo_banco, chaveTitulo, nossoNumero, 0, &foraDoRetorno);
                item["SEQUENCIAL_TITULO_RECEBER"] = chaveTitulo;
                double chaveConta = numero(campo(linha, 106, 115));
                const double numeroConta = numero(banco == 341 ? campo(linha, 31, 35) : campo(linha, 24, 35));
                double contaOriginal = 0;
                cobrancaCaucionada = 0;
                // Must follow the title search, because it takes the title key found there.
                f.LocalizaChaveConta(f.codigo_banco, numeroConta, referencia, chaveTitulo, chaveConta, contaOriginal,
                                     cobrancaCaucionada, 0);
                item["SEQUENCIAL_CONTA_CORRENTE"] = chaveConta;
                item["SEQUENCIAL_CONTA_ORIGINAL"] = contaOriginal;
                const int ocorrencia = int(numero(campo(linha, 16, 17)));
                item["CODIGO_OCORRENCIA"] = ocorrencia;
                item["LINHA"] = contaT;
                f.BuscaDadosTitulo(item, chaveConta, contaOriginal, chaveTitulo);
                // Written after BuscaDadosTitulo so that the note stands whatever that call left
                // in the field.
                if (!foraDoRetorno.isEmpty()) item["OBS_IMPORTACAO"] = foraDoRetorno;
                item["EXECUTA_RET_INSTRUCAO"] = 1;
                // For bank 341 the flag is set already at segment T, so it holds even if no U
                // follows. Occurrences 8, 10 and 32 get it only here; the list at segment U lacks
                // them.
                if (banco == 341 && QList<int>{6, 8, 9, 10, 17, 25, 32}.contains(ocorrencia))
                    item["EXECUTA_MOV_BANCARIO"] = 1;
                // Last step of the try: only a T that went through completely can receive a U.
                itemT = posicao;
            } catch (const platform::Abort&) {
                // Drops the half-filled item and keeps those before it.
                f.itens.resize(posicao);
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento T recusado."));
            } catch (const std::exception& e) {
                f.itens.resize(posicao);
                f.RecusaRegistro(linhaArquivo, QString::fromUtf8(e.what()));
            }
        } else if (segmento == u"U") {
            // Also reached after a refused T, so such a title yields two refusals, one for each
            // segment.
            if (itemT < 0) {
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento U sem o segmento T do seu título."));
                continue;
            }
            // Copied before any change: if the U fails, the item goes back to what its T had
            // filled in and stays in the list.
            ItemRetorno anterior = f.itens[itemT];
            try {
                ItemRetorno& item = f.itens[itemT];
                item["DATA_MOVIMENTO"] = data(campo(linha, 138, 145));
                item["VALOR_DESPESA"] = valor(campo(linha, 108, 122));
                item["VALOR_PAGO"] = valor(campo(linha, 78, 92));
                item["DATA_CREDITO"] = data(campo(linha, 146, 153));
                // If the movement date is Null and the batch date is zeros, the credit date from
                // the U itself remains.
                if (cobrancaCaucionada == 1) {
                    // Pledged collection: credited on the movement date, else on the batch's.
                    if (!item.valor("DATA_MOVIMENTO").isNull()) item["DATA_CREDITO"] = item.valor("DATA_MOVIMENTO");
                    else if (creditoLote != u"00000000") item["DATA_CREDITO"] = data(creditoLote);
                }
                item["MOTIVO_REJEICAO"] = QVariant();
                item["LINHA"] = contaT;
                // The second BuscaDadosTitulo may replace the note, so it is saved first. Only a
                // note containing "não pertence" is put back; any other gives way to what the call
                // leaves.
                const QString obs = item.texto("OBS_IMPORTACAO");
                f.BuscaDadosTitulo(item, item.numero("SEQUENCIAL_CONTA_CORRENTE"), item.numero("SEQUENCIAL_CONTA_ORIGINAL"),
                                   item.numero("SEQUENCIAL_TITULO_RECEBER"));
                if (obs.contains(u"não pertence")) item["OBS_IMPORTACAO"] = obs;
                item["EXECUTA_RET_INSTRUCAO"] = 1;
                if (QList<int>{6, 9, 17, 25}.contains(int(item.numero("CODIGO_OCORRENCIA"))))
                    item["EXECUTA_MOV_BANCARIO"] = 1;
                // The title is complete, so a second U in a row is refused rather than overwriting
                // this one.
                itemT = -1;
            } catch (const platform::Abort&) {
                f.itens[itemT] = anterior;
                f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento U recusado."));
                itemT = -1;
            } catch (const std::exception& e) {
                f.itens[itemT] = anterior;
                f.RecusaRegistro(linhaArquivo, QString::fromUtf8(e.what()));
                itemT = -1;
            }
        } else {
            // itemT is left alone here, so an unknown segment between a T and its U is reported
            // without parting the two.
            f.RecusaRegistro(linhaArquivo, QStringLiteral("Segmento \"%1\" desconhecido.").arg(segmento));
        }
    }
}

} // namespace tulva::cob
