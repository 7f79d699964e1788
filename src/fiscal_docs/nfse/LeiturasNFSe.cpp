// The NFS-e replies of the emission server, read from data to data.
#include "fiscal_docs/nfse/LeiturasNFSe.h"

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "platform/Numbers.h"

#include <QStringList>

namespace tulva::fiscal_docs::nfse {

namespace {

// The fields of a line in order; the last one asked takes the rest of the line.
QStringList Campos(const QString& linha, const QString& delimitador, int quantos)
{
    QStringList campos;
    qsizetype de = 0;
    for (int i = 0; i < quantos; ++i) {
        // A start one past the end marks a used-up line, so missing fields come back empty and the
        // list has exactly `quantos` entries: "a,b" asked for 3 gives "a", "b", "". The reader
        // below indexes up to c[10] without a size check because of this.
        if (de > linha.size()) {
            campos << QString();
            continue;
        }
        // The last field is not searched, so a delimiter inside it stays: "1,2,3,4" asked for 3
        // ends in "3,4". An empty delimiter puts the whole line in the first field.
        const qsizetype fim = delimitador.isEmpty() || i == quantos - 1 ? -1 : linha.indexOf(delimitador, de);
        if (fim < 0) {
            campos << linha.mid(de);
            de = linha.size() + 1;
            continue;
        }
        campos << linha.mid(de, fim - de);
        de = fim + delimitador.size();
    }
    return campos;
}

// `marca` carries its own "(", and the value stops at the first ")" after it: "RPS(123) Série(A)"
// with "rps(" gives "123".
QString Entre(const QString& texto, const QString& marca)
{
    const qsizetype inicio = texto.indexOf(marca, 0, Qt::CaseInsensitive);
    if (inicio < 0) return {};
    const qsizetype de = inicio + marca.size();
    const qsizetype fim = texto.indexOf(u')', de);
    if (fim < 0) return {};
    return texto.mid(de, fim - de).trimmed();
}

} // namespace

console::TRetornoManager LerRetornoNFSe(const QString& linha, const QString& delimitador)
{
    // The 11 and the indexes below follow kCamposConsultaNFSe by position; a field added or moved
    // there must change here too.
    const QStringList c = Campos(linha, delimitador, 11);
    console::TRetornoManager r;
    r.protocolo = c[0];
    if (const QString id = c[1].trimmed(); !id.isEmpty())
        if (const auto n = platform::parseInteger(id)) r.id_documento = double(*n);
    r.descricaoRetorno = c[2];
    r.eMailEnviado = c[4];
    r.destinatariosEmail = c[5];
    r.dataCancelamento = c[6];
    r.dataAutorizacao = c[7];
    r.numero_documento = c[8];
    r.serie_documento = c[9];
    r.protocoloCancelamento = c[10].trimmed();
    const QString palavra = c[3].trimmed();
    r.descricaoSituacao = palavra;
    const QString maiuscula = palavra.toUpper();
    // These two words are settled before the shared mapping is asked. It receives the server's own
    // reason, so the fallback for an empty reason has to stay after this step.
    r.situacao = maiuscula == u"REGISTRADA" || maiuscula == u"PENDENTE"
                     ? QStringLiteral("D")
                     : console::SituacaoDoManager(palavra, r.descricaoRetorno, false, console::AbaEdoc::NFSe);
    if (r.descricaoRetorno.isEmpty()) r.descricaoRetorno = r.descricaoSituacao;
    return r;
}

RpsNomeado RpsDaMensagem(const QString& mensagem)
{
    return {Entre(mensagem, QStringLiteral("rps(")), Entre(mensagem, QString::fromUtf8("série("))};
}

bool NFSeJaExiste(const QString& linha) { return linha.contains(u"EspdManNFSeJaExiste", Qt::CaseInsensitive); }

bool NFSeEncontrada(const QString& resposta) { return !resposta.toUpper().contains(u"NENHUM"); }

// Without a delimiter in the line, the whole trimmed line is the handle.
QString HandleDaLinha(const QString& linha, const QString& delimitador)
{
    const qsizetype fim = delimitador.isEmpty() ? -1 : linha.indexOf(delimitador);
    return (fim < 0 ? linha : linha.left(fim)).trimmed();
}

// The hyphen counts towards the 8: "ABCD-XYZW" has 9 characters, and "ABCDXYZW" just passes.
bool ChaveNFSeAceita(const QString& chave, const QString& rps) { return chave.size() >= 8 && !rps.trimmed().isEmpty(); }

QString ProtocoloChaveNFSe(const QString& chave, const QDate& dia)
{
    return chave + u'_' + dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00_1_2705101");
}

QString NomeCidadeServidor(const QString& cidade, const QString& uf)
{
    // Runs of blanks collapse first, and short linking words get a capital too: "SÃO  JOSÉ DOS
    // CAMPOS" with "sp" gives "São José Dos CamposSP".
    QStringList palavras = cidade.simplified().split(u' ', Qt::SkipEmptyParts);
    for (QString& p : palavras) p = p.left(1).toUpper() + p.mid(1).toLower();
    return palavras.join(u' ') + uf.trimmed().toUpper();
}

} // namespace tulva::fiscal_docs::nfse
