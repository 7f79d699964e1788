// The print and preview rules of the console's output buttons.
#include "fiscal_docs/printing/RegrasImpressao.h"

#include <QUrl>

namespace tulva::fiscal_docs::printing {

namespace {

// A value always written as "key=value": a missing column is an empty value, never the bare key
// the client writes for a Null.
QString valor(const QString& texto)
{
    return texto.isNull() ? QString::fromLatin1("", 0) : texto;
}

QString caminhoFamilia(Familia familia)
{
    switch (familia) {
    case Familia::NFe: return QStringLiteral("/ManagerAPIWeb/nfe/imprime");
    case Familia::NFSe: return QStringLiteral("/ManagerAPIWeb/nfse/imprime");
    case Familia::CTe: return QStringLiteral("/ManagerAPIWeb/cte/imprime");
    case Familia::MDFe: return QStringLiteral("/ManagerAPIWeb/mdfe/imprime");
    }
    return {};
}

console::CamposEdoc camposNFSe(const DocumentoImpressao& d)
{
    return {{QStringLiteral("NomeCidade"), valor(d.cidade)},
            {QStringLiteral("NumRPS"), valor(d.numero)},
            {QStringLiteral("SerieRPS"), valor(d.serie)},
            {QStringLiteral("ChaveNota"), valor(d.chave)}};
}

} // namespace

bool Imprimivel(Familia familia, Operacao operacao, const QString& situacao, int formaEmissao)
{
    const QString s = situacao.trimmed();
    switch (familia) {
    case Familia::NFe:
    case Familia::NFSe: return s == u"A" || formaEmissao != 1;
    case Familia::CTe:
        if (s == u"A" || s == u"C") return true;
        return operacao == Operacao::Imprime ? formaEmissao != 1 : formaEmissao == 5;
    case Familia::MDFe: return s == u"E" || s == u"A" || s == u"C" || formaEmissao != 1;
    }
    return false;
}

RequisicaoImpressao RequisicaoServidorImprime(Familia familia, const DocumentoImpressao& documento,
                                              const QString& impressora)
{
    RequisicaoImpressao r{caminhoFamilia(familia), {}};
    if (familia == Familia::CTe) {
        r.consulta = {{QStringLiteral("ChaveNota"), valor(documento.chave)},
                      {QStringLiteral("Url"), QStringLiteral("2")},
                      {QStringLiteral("Impressora"), valor({})},
                      {QStringLiteral("ModoImpressao"), QStringLiteral("impressora")},
                      {QStringLiteral("quantidade"), QStringLiteral("1")}};
        return r;
    }
    r.consulta = familia == Familia::NFSe ? camposNFSe(documento)
                                          : console::CamposEdoc{{QStringLiteral("ChaveNota"), valor(documento.chave)}};
    r.consulta += {{QStringLiteral("Impressora"), valor(impressora)},
                   {QStringLiteral("ModoImpressao"), QStringLiteral("Impressora")},
                   {QStringLiteral("quantidade"), QStringLiteral("1")},
                   {QStringLiteral("Url"), QStringLiteral("0")}};
    return r;
}

RequisicaoImpressao RequisicaoEnderecoPdf(Familia familia, const DocumentoImpressao& documento)
{
    RequisicaoImpressao r{caminhoFamilia(familia), {}};
    switch (familia) {
    case Familia::NFe:
        r.consulta = {{QStringLiteral("ChaveNota"), valor(documento.chave)},
                      {QStringLiteral("url"), QStringLiteral("1")},
                      {QStringLiteral("ModoImpressao"), QStringLiteral("PDF")}};
        break;
    case Familia::NFSe:
        r.consulta = camposNFSe(documento);
        r.consulta += {QStringLiteral("url"), QStringLiteral("1")};
        break;
    case Familia::CTe:
        r.consulta = {{QStringLiteral("ChaveNota"), valor(documento.chave)}, {QStringLiteral("url"), QStringLiteral("1")}};
        break;
    case Familia::MDFe:
        r.consulta = {{QStringLiteral("ChaveNota"), valor(documento.chave)}, {QStringLiteral("Url"), QStringLiteral("1")}};
        break;
    }
    return r;
}

bool EnderecoPdfPermitido(const QString& endereco, const QString& servidorUrl)
{
    const QUrl u(endereco.trimmed(), QUrl::StrictMode);
    const QUrl s(servidorUrl, QUrl::StrictMode);
    if (!u.isValid() || !s.isValid() || u.host().isEmpty()) return false;
    const QString esquema = u.scheme().toLower();
    if (esquema != u"http" && esquema != u"https") return false;
    // The configured scheme only: a reply must not turn a download over TLS into a plain one.
    if (esquema != s.scheme().toLower()) return false;
    if (!u.userInfo().isEmpty()) return false;
    const auto porta = [](const QUrl& url) {
        return url.port(url.scheme().compare(u"https", Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return u.host().compare(s.host(), Qt::CaseInsensitive) == 0 && porta(u) == porta(s);
}

RelatorioImpressao MensagemImpressao(int impressos, const QString& pulados)
{
    const QString naoImpressos = QStringLiteral("Os Documentos ") + pulados
        + QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    if (impressos == 0) return {true, naoImpressos};
    if (!pulados.isEmpty())
        return {true, naoImpressos + u'\r' + QStringLiteral("OS outros Documentos Selecionados foram impressos!")};
    return {false, QStringLiteral("Documentos impressos na impressora padrão!")};
}

void AcrescentaPulado(QString& pulados, const QString& numero)
{
    if (!pulados.isEmpty()) pulados += QStringLiteral(", ");
    pulados += numero;
}

QString PrefixoArquivoJuntado(Familia familia)
{
    switch (familia) {
    case Familia::NFe:
    case Familia::NFSe: return QStringLiteral("Danfe");
    case Familia::CTe: return QStringLiteral("Dactes");
    case Familia::MDFe: return QStringLiteral("MDFe");
    }
    return {};
}

QString NomeArquivoJuntado(Familia familia, const QDateTime& quando)
{
    return PrefixoArquivoJuntado(familia) + quando.toString(QStringLiteral("ddMMyyyyHHmmss")) + QStringLiteral(".pdf");
}

TarjaConferencia Tarja(bool cancelada)
{
    if (cancelada) return {QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado")};
    return {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")};
}

} // namespace tulva::fiscal_docs::printing
