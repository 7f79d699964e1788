// The taxpayer registry's answer read as data: tags, entities and the walks to an outcome.
#include "fiscal_docs/lookups/CadastroSefaz.h"

#include "platform/Numbers.h"

#include <QHash>

namespace tulva::fiscal_docs::lookups {

QString GetValueTag(const QString& sTag, const QString& sXML)
{
    const QString abre = u'<' + sTag + u'>';
    const QString fecha = QStringLiteral("</") + sTag + u'>';
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(fecha);
    if (inicio < 0 || fim < 0) return {};
    const qsizetype de = inicio + abre.size();
    // A closing tag met before the opening one leaves nothing between them.
    return fim > de ? sXML.mid(de, fim - de) : QString();
}

bool FindString(const QString& sSubString, const QString& sString) { return sString.contains(sSubString, Qt::CaseSensitive); }

namespace {

// The HTML names of the accented Latin letters the registries write, each with a lower- and an
// upper-case form ("aacute" / "Aacute"), and the few symbols met in names and streets.
const QHash<QString, QChar>& Entidades()
{
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{{QStringLiteral("amp"), u'&'},   {QStringLiteral("lt"), u'<'},
                                {QStringLiteral("gt"), u'>'},    {QStringLiteral("quot"), u'"'},
                                {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)},
                                {QStringLiteral("ordm"), QChar(0xBA)}, {QStringLiteral("ordf"), QChar(0xAA)},
                                {QStringLiteral("deg"), QChar(0xB0)},  {QStringLiteral("szlig"), QChar(0xDF)}};
        const struct { const char* nome; char16_t minuscula, maiuscula; } letras[] = {
            {"aacute", u'á', u'Á'}, {"eacute", u'é', u'É'}, {"iacute", u'í', u'Í'}, {"oacute", u'ó', u'Ó'},
            {"uacute", u'ú', u'Ú'}, {"agrave", u'à', u'À'}, {"egrave", u'è', u'È'}, {"ograve", u'ò', u'Ò'},
            {"acirc", u'â', u'Â'},  {"ecirc", u'ê', u'Ê'},  {"icirc", u'î', u'Î'},  {"ocirc", u'ô', u'Ô'},
            {"ucirc", u'û', u'Û'},  {"atilde", u'ã', u'Ã'}, {"otilde", u'õ', u'Õ'}, {"ntilde", u'ñ', u'Ñ'},
            {"ccedil", u'ç', u'Ç'}, {"auml", u'ä', u'Ä'},   {"euml", u'ë', u'Ë'},   {"iuml", u'ï', u'Ï'},
            {"ouml", u'ö', u'Ö'},   {"uuml", u'ü', u'Ü'},
        };
        for (const auto& l : letras) {
            const QString nome = QString::fromLatin1(l.nome);
            t.insert(nome, QChar(l.minuscula));
            t.insert(nome.left(1).toUpper() + nome.mid(1), QChar(l.maiuscula));
        }
        return t;
    }();
    return tabela;
}

std::optional<QString> Referencia(const QString& nome)
{
    if (nome.startsWith(u'#')) {
        const bool hexa = nome.size() > 1 && (nome[1] == u'x' || nome[1] == u'X');
        const QString digitos = nome.mid(hexa ? 2 : 1);
        if (digitos.isEmpty()) return std::nullopt;
        bool ok = false;
        const uint codigo = digitos.toUInt(&ok, hexa ? 16 : 10);
        if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return std::nullopt;
        const char32_t c = codigo;
        return QString::fromUcs4(&c, 1);
    }
    const auto e = Entidades().constFind(nome);
    if (e == Entidades().constEnd()) return std::nullopt;
    return QString(*e);
}

} // namespace

QString DecodificaEntidades(const QString& texto)
{
    if (!texto.contains(u'&')) return texto;
    QString saida;
    saida.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto[i] == u'&') {
            const qsizetype fim = texto.indexOf(u';', i + 1);
            // Entity names are short; a far ";" belongs to other text.
            if (fim > i + 1 && fim - i <= 10) {
                if (const auto valor = Referencia(texto.mid(i + 1, fim - i - 1))) {
                    saida += *valor;
                    i = fim + 1;
                    continue;
                }
            }
        }
        saida += texto[i++];
    }
    return saida;
}

QString InsereHifenCep(const QString& cep) { return cep.size() > 5 ? cep.left(5) + u'-' + cep.mid(5) : cep; }

namespace {

QString SoDigitos(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') d += c;
    return d;
}

QString Decodificada(const QString& tag, const QString& bloco) { return DecodificaEntidades(GetValueTag(tag, bloco)); }

// xLgr, with ", " and xCpl when it is present and not empty.
QString Logradouro(const QString& bloco)
{
    QString endereco = Decodificada(QStringLiteral("xLgr"), bloco);
    const QString complemento = Decodificada(QStringLiteral("xCpl"), bloco);
    if (!complemento.isEmpty()) endereco += QStringLiteral(", ") + complemento;
    return endereco;
}

// xMun when the block has it; when that leaves the city empty or "-", the name of cMun.
QString Cidade(const QString& bloco, const QString& uf, const CidadePorCodigo& cidade)
{
    QString nome;
    if (bloco.contains(u"<xMun>")) nome = Decodificada(QStringLiteral("xMun"), bloco);
    if ((nome.isEmpty() || nome == u"-") && bloco.contains(u"<cMun>"))
        nome = cidade ? cidade(GetValueTag(QStringLiteral("cMun"), bloco), uf) : QString();
    return nome;
}

void Identificacao(const QString& bloco, TXMLCadastro& c)
{
    c.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), bloco);
    c.Nome = Decodificada(QStringLiteral("xNome"), bloco);
    c.Fantasia = Decodificada(QStringLiteral("xFant"), bloco);
    c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
    c.IE = GetValueTag(QStringLiteral("IE"), bloco);
    c.UF = GetValueTag(QStringLiteral("UF"), bloco);
    c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
    c.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
}

QString EnderecoRegistro(const TXMLCadastro& c)
{
    return c.Endereco + u' ' + c.Numero + u' ' + c.Bairro + u' ' + c.Cidade + u'-' + c.UF;
}

int PorSituacao(const TXMLCadastro& c) { return c.SituacaoCadastro == u"1" ? kHabilitado : kNaoHabilitado; }

} // namespace

void PreencheCadastro(const QString& resposta, TXMLCadastro& c, const CidadePorCodigo& cidade)
{
    const QString bloco = GetValueTag(QStringLiteral("infCad"), resposta);
    Identificacao(bloco, c);
    c.Endereco = Logradouro(bloco);
    c.Numero = GetValueTag(QStringLiteral("nro"), bloco);
    c.Bairro = Decodificada(QStringLiteral("xBairro"), bloco);
    c.CEP = SoDigitos(GetValueTag(QStringLiteral("CEP"), bloco));
    // The city rule looks for "<xMun>" in the whole answer, the values inside the first infCad.
    c.Cidade.clear();
    if (resposta.contains(u"<xMun>")) c.Cidade = Decodificada(QStringLiteral("xMun"), bloco);
    if ((c.Cidade.isEmpty() || c.Cidade == u"-") && resposta.contains(u"<cMun>"))
        c.Cidade = cidade ? cidade(GetValueTag(QStringLiteral("cMun"), bloco), c.UF) : QString();
}

bool RespostaDeErro(const QString& resposta)
{
    return FindString(QStringLiteral("EXCEPTION"), resposta) || FindString(QStringLiteral("EspdManNFeException"), resposta);
}

QString MotivoDeErro(const QString& resposta)
{
    QString motivo = resposta;
    // The longer word first: "EXCEPTION" would otherwise take its tail and leave "EspdManNFe".
    // Removed until none is left: taking one out may join its neighbours into another
    // ("EXCEEXCEPTIONPTION", "EXCE|PTION").
    for (qsizetype antes = -1; antes != motivo.size();) {
        antes = motivo.size();
        for (const char* palavra : {"EspdManNFeException", "EXCEPTION", "|", ";"})
            motivo.remove(QString::fromLatin1(palavra), Qt::CaseInsensitive);
    }
    return motivo;
}

AnaliseCadastro AnalisaRetornoCadastro(const TXMLCadastro& lido, const QString& ieCliente, const CidadePorCodigo& cidade)
{
    AnaliseCadastro a;
    a.cadastro.XML = lido.XML;
    a.cadastro.SituacaoRetorno = lido.SituacaoRetorno;
    a.cadastro.MotivoRetorno = lido.MotivoRetorno;

    if (lido.SituacaoRetorno == u"111") {
        a.cadastro = lido;
        if (!a.cadastro.CEP.isEmpty()) a.cadastro.CEP = InsereHifenCep(a.cadastro.CEP);
        a.enderecoRegistro = EnderecoRegistro(a.cadastro);
        a.resultado = PorSituacao(a.cadastro);
        return a;
    }
    if (lido.SituacaoRetorno != u"112") return a;

    static const QString abre = QStringLiteral("<infCad>");
    static const QString fecha = QStringLiteral("</infCad>");
    qsizetype de = 0;
    while (true) {
        const qsizetype inicio = lido.XML.indexOf(abre, de);
        if (inicio < 0) break;
        const qsizetype fim = lido.XML.indexOf(fecha, inicio);
        if (fim < 0) break;
        const QString bloco = lido.XML.mid(inicio, fim + fecha.size() - inicio);
        de = fim + fecha.size();

        TXMLCadastro& c = a.cadastro;
        Identificacao(bloco, c);
        // A block without an address keeps the address of the block before it.
        if (bloco.contains(u"<ender>")) {
            c.Endereco = Logradouro(bloco);
            c.Numero = GetValueTag(QStringLiteral("nro"), bloco);
            c.Bairro = Decodificada(QStringLiteral("xBairro"), bloco);
            c.Cidade = Cidade(bloco, c.UF, cidade);
            c.CEP = InsereHifenCep(GetValueTag(QStringLiteral("CEP"), bloco));
            a.enderecoRegistro = EnderecoRegistro(c);
        }
        a.resultado = PorSituacao(c);
        if (c.SituacaoCadastro == u"1" || (!ieCliente.isEmpty() && c.IE == ieCliente)) break;
    }
    return a;
}

} // namespace tulva::fiscal_docs::lookups
