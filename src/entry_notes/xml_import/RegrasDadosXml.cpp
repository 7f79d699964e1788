// The XML import dialog's rules: version, generation, the service's exception, the character table.
#include "entry_notes/xml_import/RegrasDadosXml.h"

#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <QFileInfo>

#include <algorithm>

namespace tulva::entry_notes::xml_import {

const char* const kVersaoNaoSuportada =
    "Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!";

QString retornaVersao(const QByteArray& texto, TipoDocumento tipo)
{
    if (tipo == TipoDocumento::NFe) return platform::xmlAttribute(texto, QStringLiteral("infNFe"), QStringLiteral("versao"));
    const platform::XmlDocument documento(texto);
    const platform::XmlElement raiz = documento.root();
    return !raiz.isNull() && raiz.name() == u"cteProc" ? raiz.attribute("versao") : QString();
}

std::optional<Geracao> geracaoDoDocumento(TipoDocumento tipo, const QString& versao)
{
    if (tipo == TipoDocumento::NFe) {
        if (versao == u"2.00") return Geracao::V1;
        if (versao == u"3.10") return Geracao::V2;
        if (versao == u"4.00") return Geracao::V3;
        return std::nullopt;
    }
    if (versao == u"1.04") return Geracao::V1;
    if (versao == u"3.00" || versao == u"4.00") return Geracao::V3;
    return Geracao::V2;
}

QString textoNotaNaoEncontrada()
{
    return QStringLiteral("Nota Fiscal não encontrada! \r\n"
                          "Por favor, verifique estes passos:\r\n"
                          "\r\n"
                          "1) Integridade do XML ( Pode estar corrompido).\r\n"
                          "2) Está salvo em formato ANSI.\r\n"
                          "Caso afirmativo siga os seguintes passos:\r\n"
                          "1) Descarte o XML enviado pelo fornecedor.\r\n"
                          "2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o "
                          "Certificado Digital.\r\n"
                          "3) Salve em formato ANSI.\r\n"
                          "4) Importe novamente na pasta do edoc.\r\n"
                          "5) Tente novamente.");
}

void verificaExcecaoRetorno(const QString& resposta, const QString& delimitador, const std::function<void(const QString&)>& aviso)
{
    const QString maiusculas = resposta.toUpper();
    if (!maiusculas.contains(u"EXCEPTION")) return;
    if (maiusculas.contains(u"ESPDMANNFEHANDLENOTFOUNDEXCEPTION")) {
        const QString texto = textoNotaNaoEncontrada();
        if (aviso) aviso(texto);
        throw platform::Error(texto);
    }
    // Cut through the delimiter's first character, twice; a reply without it stays whole.
    QString resto = resposta;
    for (int vez = 0; vez < 2; ++vez) {
        const qsizetype em = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
        if (em >= 0) resto = resto.mid(em + 1);
    }
    throw platform::Error(resto);
}

namespace {

struct Troca {
    const char16_t* de;
    const char16_t* por;
};

// In this order: a later rule sees what the earlier ones left.
const Troca kTrocas[] = {
    {u"Á", u"A"}, {u"À", u"A"}, {u"Â", u"A"}, {u"Ä", u"A"}, {u"Ã", u"A"},
    {u"á", u"a"}, {u"à", u"a"}, {u"â", u"a"}, {u"ä", u"a"}, {u"ã", u"a"},
    {u"É", u"E"}, {u"È", u"E"}, {u"Ê", u"E"}, {u"Ë", u"E"},
    {u"é", u"e"}, {u"è", u"e"}, {u"ê", u"e"}, {u"ë", u"e"},
    {u"Í", u"I"}, {u"Ì", u"I"}, {u"Î", u"I"}, {u"Ï", u"I"},
    {u"í", u"i"}, {u"ì", u"i"}, {u"î", u"i"}, {u"ï", u"i"},
    {u"Ó", u"O"}, {u"Ò", u"O"}, {u"Ô", u"O"}, {u"Ö", u"O"}, {u"Õ", u"O"},
    {u"ó", u"o"}, {u"ò", u"o"}, {u"ô", u"o"}, {u"ö", u"o"}, {u"õ", u"o"},
    {u"Ú", u"U"}, {u"Ù", u"U"}, {u"Û", u"U"}, {u"Ü", u"U"},
    {u"ú", u"u"}, {u"ù", u"u"}, {u"û", u"u"}, {u"ü", u"u"},
    {u"Ç", u"C"}, {u"ç", u"c"},
    {u"ý", u"y"}, {u"Ý", u"Y"},
    {u"%", u"e"}, {u"$", u"s"}, {u"&", u"e"}, {u"#", u"e"}, {u"@", u"a"},
    {u"°", u""},
    {u"#", u"e"},
    {u"º", u""}, {u"ª", u""}, {u"^", u""}, {u"~", u""}, {u"´", u""}, {u"`", u""},
    {u"Å", u"A"}, {u"Æ", u"A"}, {u"Ð", u"D"},
    {u"Ò", u"O"}, {u"Ø", u"O"}, {u"Ý", u"Y"},
    {u"Þ", u"P"}, {u"ß", u"B"},
    {u"ð", u"O"}, {u"ø", u"O"},
    {u"ý", u"y"}, {u"þ", u"P"}, {u"ÿ", u"y"},
    {u"Ã‡Ãƒ", u"CA"},
    {u"*", u""},
    {u"A‡", u"C"},
    {u"i»¿", u""}, {u"¿", u""},
    {u"A§", u"C"}, {u"A£", u"a"}, {u"‡", u""},
    {u"A£o", u"ao"}, {u"A©", u"e"},
    {u"§", u""}, {u"£", u""}, {u"‡", u""}, {u"£", u""}, {u"©", u""},
};

} // namespace

QString retiraCaracteres(const QString& retorno)
{
    QString texto = retorno;
    for (const Troca& t : kTrocas)
        texto.replace(QString::fromUtf16(t.de), QString::fromUtf16(t.por), Qt::CaseSensitive);
    return texto;
}

QString escolheArquivoPasta(const QStringList& nomes, const QString& chave)
{
    QStringList candidatos;
    for (const QString& n : nomes)
        if (!chave.isEmpty() && n.contains(chave, Qt::CaseSensitive)) candidatos << n;
    if (candidatos.isEmpty()) return {};
    std::sort(candidatos.begin(), candidatos.end());
    return candidatos.last();
}

QString comExtensaoXml(const QString& nome)
{
    return QFileInfo(nome).suffix().isEmpty() ? nome + QStringLiteral(".xml") : nome;
}

} // namespace tulva::entry_notes::xml_import
