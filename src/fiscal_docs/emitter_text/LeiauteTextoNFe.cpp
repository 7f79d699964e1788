// The outside emitter's NF-e text: its records as tables, and the writer that walks them.
#include "fiscal_docs/emitter_text/LeiauteTextoNFe.h"

#include "platform/Accents.h"
#include "platform/Connection.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace tulva::fiscal_docs::emitter_text {

namespace {

const QChar kFimRegistro = QChar(13);

// Where a record's field comes from: a column of the row, the number the run chose, the carrier's
// registration (where "ISENTO" is written as a blank), or the complementary text followed by the
// run's observation.
enum class Modo { Coluna, Numero, IeTransportador, Complementar };

struct Campo {
    const char* coluna;
    Modo modo = Modo::Coluna;
};

struct Contexto {
    const NotaTexto& nota;
    const Linha& linha; // the row of the record: the header, an item, a referenced note or a title
};

using Condicao = std::function<bool(const Contexto&)>;

// A column's key in a row, its lower-case name, made once per name the layout's tables use: the
// writer looks up some 150 fields a note, and making each key afresh cost a third of its time.
const QString& Chave(const char* coluna)
{
    thread_local QHash<const char*, QString> chaves;
    auto it = chaves.constFind(coluna);
    if (it == chaves.constEnd()) it = chaves.insert(coluna, QString::fromLatin1(coluna).toLower());
    return *it;
}
const QString& Chave(const QString& coluna)
{
    thread_local QHash<QString, QString> chaves;
    auto it = chaves.constFind(coluna);
    if (it == chaves.constEnd()) it = chaves.insert(coluna, coluna.toLower());
    return *it;
}

QString Texto(const Linha& linha, const char* coluna)
{
    return linha.value(Chave(coluna)).toString();
}

// A situation code as a number, -1 when it is not one.
int Numero(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok ? n : -1;
}

Condicao Sempre() { return [](const Contexto&) { return true; }; }
Condicao DosTipos(QStringList tipos)
{
    return [tipos](const Contexto& c) { return tipos.contains(c.nota.tipo); };
}

// One record: its tag (or the prefix a column's value completes), its fields and when it is written.
struct Registro {
    const char* tag;
    const char* colunaTag = nullptr;
    std::vector<Campo> campos;
    Condicao quando = Sempre();
};

// What a note's records are repeated over.
enum class Repete { Uma, PorReferenciada, PorItem, PorTitulo };

struct Passo {
    Repete repete;
    Registro registro;
};

bool RefNFePreenchida(const Contexto& c) { return !Texto(c.linha, "refNFe").trimmed().isEmpty(); }
bool IpiTributado(const Contexto& c)
{
    const int n = Numero(Texto(c.linha, "CST_IPI"));
    return n == 0 || n == 49 || n == 50 || n == 99;
}
bool CriaTagO(const Contexto& c) { return Texto(c.linha, "CRIA_TAG_O") == u"SIM"; }

// The records of one note, in the order written.
const std::vector<Passo>& PassosNota()
{
    static const std::vector<Passo> passos = {
        {Repete::Uma, {"A", nullptr, {{"versao"}, {"id"}}}},
        {Repete::Uma, {"B", nullptr, {{"cUF"}, {"cNF"}, {"natOp"}, {"indPag"}, {"mod"}, {"serie"}, {"nNF", Modo::Numero},
                                      {"dEmi"}, {"dSaiEnt"}, {"tpNF"}, {"cMunFG"}, {"tpImp"}, {"tpEmis"}, {"cDV"},
                                      {"tpAmb"}, {"finNFe"}, {"procEmi"}, {"verProc"}}}},
        {Repete::PorReferenciada, {"B13", nullptr, {{"refNFe"}}, RefNFePreenchida}},
        {Repete::PorReferenciada,
         {"B14", nullptr, {{"cUF"}, {"AAMM"}, {"CNPJ"}, {"mod"}, {"serie"}, {"nNF"}},
          [](const Contexto& c) { return !RefNFePreenchida(c); }}},
        {Repete::Uma, {"C", nullptr, {{"xNome"}, {"xFant"}, {"IE"}, {"IEST"}, {"IM"}, {"CNAE"}}}},
        {Repete::Uma, {"C02", nullptr, {{"CNPJ"}}}},
        {Repete::Uma, {"C05", nullptr, {{"xLgr"}, {"nro"}, {"xCpl"}, {"xBairro"}, {"cMun"}, {"xMun"}, {"UF"}, {"CEP"},
                                        {"cPais"}, {"xPais"}, {"fone"}}}},
        {Repete::Uma, {"E", nullptr, {{"xNomedest"}, {"IEdest"}, {"ISUF"}}}},
        {Repete::Uma, {"E", "TAG_E02_03", {{"CNPJdest"}}}},
        {Repete::Uma, {"E05", nullptr, {{"xLgrdest"}, {"nrodest"}, {"xCpldest"}, {"xBairrodest"}, {"cMundest"},
                                        {"xMundest"}, {"UFdest"}, {"CEPdest"}, {"cPaisdest"}, {"xPaisdest"},
                                        {"fonedest"}}}},
        {Repete::Uma, {"G", nullptr, {{"CNPJentr"}, {"xLgrentr"}, {"nroentr"}, {"xCplentr"}, {"xBairroentr"},
                                      {"cMunentr"}, {"xMunentr"}, {"UFentr"}},
                       [](const Contexto& c) {
                           return c.nota.tipo == u"F" && !Texto(c.linha, "SEQUENCIAL_LOCAL_ENTREGA").isEmpty();
                       }}},
        {Repete::PorItem, {}},
        {Repete::Uma, {"W", nullptr, {}}},
        {Repete::Uma, {"W02", nullptr, {{"vBC_ICMS"}, {"vICMS"}, {"vBCST_ICMS"}, {"vST"}, {"vProd"}, {"vFrete"},
                                        {"vSeg"}, {"vDesc"}, {"vII"}, {"vIPI"}, {"vPIS"}, {"vCOFINS"}, {"vOutro"},
                                        {"vNF"}}}},
        {Repete::Uma, {"X", nullptr, {{"modFrete"}}}},
        {Repete::Uma, {"X03", nullptr, {{"xNome_TRANS"}, {"IE_TRANS", Modo::IeTransportador}, {"xEnder_TRANS"},
                                        {"UF_TRANS"}, {"xMun_TRANS"}}}},
        // CPF_CNPJ_TRANS already begins with its own tag, "X04|" or "X05|".
        {Repete::Uma, {"", "CPF_CNPJ_TRANS", {}}},
        {Repete::Uma, {"X18", nullptr, {{"placa"}, {"UF_placa"}, {"RNTC"}}}},
        {Repete::Uma, {"X26", nullptr, {{"qVol"}, {"esp"}, {"marca"}, {"nVol"}, {"pesoL"}, {"pesoB"}}}},
        {Repete::Uma, {"X33", nullptr, {{"nLacre"}}, DosTipos({"F"})}},
        {Repete::Uma, {"Y", nullptr, {}, DosTipos({"F", "A"})}},
        // Y02 is read from the first title row; NFAT is the number the run chose.
        {Repete::Uma, {"Y02", nullptr, {{"NFAT"}, {"VOrig"}, {"VDesc"}, {"VLiq"}}, DosTipos({"F", "A"})}},
        {Repete::PorTitulo, {"Y07", nullptr, {{"NDup"}, {"DVenc"}, {"VDup"}}, DosTipos({"F", "A"})}},
        {Repete::Uma, {"Z", nullptr, {{"infAdFisco"}, {"infCpl", Modo::Complementar}}}},
    };
    return passos;
}

// ICMS fields after orig, by CST; 40, 41 and 50 by their numeric value.
const std::map<QString, QStringList>& CamposIcms()
{
    static const QStringList completo = {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS",
                                         "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    static const std::map<QString, QStringList> tabela = {
        {"00", {"CST", "modBC", "vBC", "pICMS", "vICMS"}},
        {"10", {"CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
        {"20", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}},
        {"30", {"CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"}},
        {"40", {"CST"}},
        {"41", {"CST"}},
        {"50", {"CST"}},
        {"51", {"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"}},
        {"60", {"CST", "vBCST", "vICMSST"}},
        {"70", completo},
        {"90", completo},
    };
    return tabela;
}

// PIS fields by CST_PIS as a number; COFINS names its columns apart.
struct Contribuicao {
    const char* nome;       // as the refusal names it
    const char* prefixo;    // "Q" or "S"
    const char* colunaTag;  // TAG_Q, TAG_S
    const char* cst;        // CST_PIS, CST_CONFINS
    const char* vBC;
    const char* aliquota;
    const char* valor;
    const char* qBCProd;
    const char* vAliqProd;
};
const Contribuicao kPis = {"PIS", "Q", "TAG_Q", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd"};
const Contribuicao kCofins = {"COFINS", "S", "TAG_S", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS",
                              "qBCProd_COFINS", "vAliqProd_COFINS"};

QStringList CamposContribuicaoTabela(const Contribuicao& c, int cst)
{
    switch (cst) {
    case 1:
    case 2: return {c.cst, c.vBC, c.aliquota, c.valor};
    case 3: return {c.cst, c.qBCProd, c.vAliqProd, c.valor};
    case 4:
    case 6:
    case 7:
    case 8:
    case 9: return {c.cst};
    case 99: return {c.cst, c.valor};
    default: return {};
    }
}

// The same, made once for each contribution and situation: an item asks for them several times.
const QStringList& CamposContribuicao(const Contribuicao& c, int cst)
{
    thread_local std::map<std::pair<const Contribuicao*, int>, QStringList> feitas;
    auto it = feitas.find({&c, cst});
    if (it == feitas.end()) it = feitas.emplace(std::pair{&c, cst}, CamposContribuicaoTabela(c, cst)).first;
    return it->second;
}

QString ChaveIcms(const QString& cst)
{
    const int n = Numero(cst);
    if (n == 40 || n == 41 || n == 50) return QString::number(n);
    return cst;
}

class Escritor {
public:
    explicit Escritor(const NotaTexto& nota) : nota_(nota) {}

    void registro(const QString& tag, const QStringList& valores)
    {
        texto_ += tag;
        texto_ += u'|';
        for (const QString& v : valores) {
            texto_ += v;
            texto_ += u'|';
        }
        texto_ += kFimRegistro;
    }

    QString campo(const Campo& c, const Linha& linha, const QString& observacao) const
    {
        switch (c.modo) {
        case Modo::Numero: return CampoTexto(nota_.numero);
        case Modo::IeTransportador: {
            const QString ie = CampoTexto(linha.value(Chave(c.coluna)));
            return ie == u"ISENTO" ? QStringLiteral(" ") : ie;
        }
        case Modo::Complementar:
            return CampoTexto(linha.value(Chave(c.coluna))) + CampoTexto(observacao);
        case Modo::Coluna: break;
        }
        return CampoTexto(linha.value(Chave(c.coluna)));
    }

    void escreve(const Registro& r, const Linha& linha, const QString& observacao)
    {
        if (!r.quando(Contexto{nota_, linha})) return;
        if (r.colunaTag && !*r.tag) {
            // A column holding its own tag: the tag stays, what follows it is a value.
            const QString bruto = Texto(linha, r.colunaTag);
            const qsizetype barra = bruto.indexOf(u'|');
            if (barra < 0)
                registro(CampoTexto(bruto), {});
            else
                registro(CampoTexto(bruto.left(barra)), {CampoTexto(bruto.mid(barra + 1))});
            return;
        }
        QString tag = QString::fromLatin1(r.tag);
        if (r.colunaTag) tag += CampoTexto(Texto(linha, r.colunaTag));
        QStringList valores;
        for (const Campo& c : r.campos) valores << campo(c, linha, observacao);
        registro(tag, valores);
    }

    // An item's records; false, with the refusal, for a situation the layout has no fields for.
    bool item(const Linha& l, QString& recusa)
    {
        const QString nItem = Texto(l, "nItem");
        const QString cst = Texto(l, "CST");
        const auto icms = CamposIcms().find(ChaveIcms(cst));
        if (icms == CamposIcms().end()) {
            recusa = Recusa(nItem, QStringLiteral("ICMS"), cst);
            return false;
        }
        for (const Contribuicao* c : {&kPis, &kCofins}) {
            const QString situacao = Texto(l, c->cst);
            if (CamposContribuicao(*c, Numero(situacao)).isEmpty()) {
                recusa = Recusa(nItem, QString::fromLatin1(c->nome), situacao);
                return false;
            }
        }
        auto colunas = [&](const QStringList& nomes) {
            QStringList v;
            v.reserve(nomes.size());
            for (const QString& n : nomes) v << CampoTexto(l.value(Chave(n)));
            return v;
        };
        static const QStringList kH = {"nItem", "infAdProd"};
        static const QStringList kI = {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom",
                                       "vUnCom", "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"};
        registro(QStringLiteral("H"), colunas(kH));
        registro(QStringLiteral("I"), colunas(kI));
        registro(QStringLiteral("M"), {});
        registro(QStringLiteral("N"), {});
        // The ICMS fields after orig, by CST, made once each.
        thread_local std::map<QString, QStringList> comOrigem;
        auto campos = comOrigem.find(icms->first);
        if (campos == comOrigem.end()) campos = comOrigem.emplace(icms->first, QStringList{"orig"} + icms->second).first;
        registro(QStringLiteral("N") + CampoTexto(Texto(l, "TAG_N")), colunas(campos->second));
        const Contexto contexto{nota_, l};
        if (CriaTagO(contexto)) {
            registro(QStringLiteral("O"), colunas({"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"}));
            const bool tributado = IpiTributado(contexto);
            registro(QStringLiteral("O") + CampoTexto(Texto(l, "TAG_O07_O08")),
                     colunas(tributado ? QStringList{"CST_IPI", "vIPI"} : QStringList{"CST_IPI"}));
            if (tributado) registro(QStringLiteral("O10"), colunas({"vBCIPI", "pIPI"}));
        }
        for (const Contribuicao* c : {&kPis, &kCofins}) {
            const QString prefixo = QString::fromLatin1(c->prefixo);
            const int situacao = Numero(Texto(l, c->cst));
            registro(prefixo, {});
            registro(prefixo + CampoTexto(Texto(l, c->colunaTag)), colunas(CamposContribuicao(*c, situacao)));
            if (Texto(l, c->cst) == u"99") registro(prefixo + QStringLiteral("07"), colunas({c->vBC, c->aliquota}));
            // The PIS value records follow every situation but 7; COFINS has none.
            if (c == &kPis && situacao != 7) {
                registro(QStringLiteral("R"), colunas({"vPIS"}));
                registro(QStringLiteral("R02"), colunas({"vBC_PIS", "pPIS"}));
            }
        }
        return true;
    }

    QString Recusa(const QString& item, const QString& imposto, const QString& situacao) const
    {
        return QStringLiteral("Nota %1, item %2: situação tributária de %3 \"%4\" sem leiaute no arquivo do "
                              "emissor; a nota não foi gerada.")
            .arg(nota_.numero, item.trimmed(), imposto, situacao);
    }

    QString texto_;

private:
    const NotaTexto& nota_;
};

// The observation once the referenced notes' heading is added: "Entrada devolução referente a:"
// for a customer return, "Saída devolução referente a:" for a manual note returning (TIPO "D"),
// "Nota Complementar referente a:" for a complement (TIPO "C"); the customer returns and manual
// notes add each referenced note's observacao to it.
QString ObservacaoComReferenciadas(const NotaTexto& nota)
{
    QString titulo;
    if (!nota.referenciadas.isEmpty()) {
        const QString tipo = Texto(nota.referenciadas.first(), "TIPO");
        if (nota.tipo == u"DS")
            titulo = QStringLiteral("Entrada devolução referente a:");
        else if (nota.tipo == u"A" && tipo == u"D")
            titulo = QStringLiteral("Saída devolução referente a:");
        else if (tipo == u"C")
            titulo = QStringLiteral("Nota Complementar referente a:");
        if (nota.tipo == u"DS" || nota.tipo == u"A")
            for (const Linha& r : nota.referenciadas) titulo += Texto(r, "observacao");
    }
    return (nota.observacao.trimmed() + u' ' + titulo.trimmed()).trimmed().left(kTamanhoObservacao);
}

} // namespace

QStringList ColunasDe(const platform::Result& resultado)
{
    QStringList nomes;
    for (int c = 0; c < resultado.columnCount(); ++c) nomes << resultado.columnName(c).toLower();
    return nomes;
}

namespace {

// A short text the queries write over and over (a blank for an absent field, the tags, the
// situation codes, units, states) as one shared value rather than a text of its own in every row:
// half an item's columns. Up to seven bytes, packed with their length into the key; the table
// keeps at most a few thousand of them.
QVariant TextoCurto(QByteArrayView t)
{
    thread_local QHash<quint64, QVariant> textos;
    quint64 chave = quint64(t.size()) << 56;
    for (qsizetype i = 0; i < t.size(); ++i) chave |= quint64(quint8(t[i])) << (8 * i);
    auto it = textos.constFind(chave);
    if (it != textos.constEnd()) return *it;
    QVariant v(QString::fromUtf8(t));
    if (textos.size() < 4096) textos.insert(chave, v);
    return v;
}

bool ColunaDeTexto(unsigned tipo) { return tipo == 25 || tipo == 1042 || tipo == 1043; } // text, bpchar, varchar

} // namespace

Linha LinhaDe(const platform::Result& resultado, int linha, const QStringList& colunas)
{
    Linha l;
    l.reserve(colunas.size());
    for (int c = 0; c < colunas.size(); ++c) {
        if (ColunaDeTexto(resultado.columnType(c)) && !resultado.isNull(linha, c)) {
            const QByteArrayView t = resultado.text(linha, c);
            if (t.size() <= 7) {
                l.insert(colunas[c], TextoCurto(t));
                continue;
            }
        }
        l.insert(colunas[c], resultado.value(linha, c));
    }
    return l;
}

Linha LinhaDe(const platform::Result& resultado, int linha) { return LinhaDe(resultado, linha, ColunasDe(resultado)); }

QString CampoTexto(const QVariant& valor)
{
    if (valor.isNull()) return {};
    QString t = valor.toString();
    // Most values hold none of them: the text is then returned as it is, shared, not copied.
    const auto especial = [](QChar c) { return c == u'|' || c == u'\r' || c == u'\n'; };
    if (std::none_of(t.cbegin(), t.cend(), especial)) return t;
    for (QChar& c : t)
        if (especial(c)) c = u' ';
    return t;
}

QString CabecalhoArquivo(int notas)
{
    return QStringLiteral("NOTA FISCAL|%1|").arg(notas) + kFimRegistro;
}

TextoNota EscreveNotaTexto(const NotaTexto& nota)
{
    const bool referencia = nota.tipo == u"DE" || nota.tipo == u"DS" || nota.tipo == u"A";
    const QString observacao = referencia ? ObservacaoComReferenciadas(nota) : nota.observacao;
    Escritor e(nota);
    static const Linha semTitulo;
    for (const Passo& p : PassosNota()) {
        switch (p.repete) {
        case Repete::Uma: {
            const bool doTitulo = QByteArrayView(p.registro.tag) == "Y02";
            Linha linha = doTitulo ? (nota.titulos.isEmpty() ? semTitulo : nota.titulos.first()) : nota.cabecalho;
            if (doTitulo && !nota.titulos.isEmpty()) linha.insert(QStringLiteral("nfat"), nota.numero);
            e.escreve(p.registro, linha, observacao);
            break;
        }
        case Repete::PorReferenciada:
            if (referencia)
                for (const Linha& r : nota.referenciadas) e.escreve(p.registro, r, observacao);
            break;
        case Repete::PorTitulo:
            for (const Linha& t : nota.titulos) e.escreve(p.registro, t, observacao);
            break;
        case Repete::PorItem:
            for (const Linha& i : nota.itens) {
                QString recusa;
                if (!e.item(i, recusa)) return {{}, recusa};
            }
            break;
        }
    }
    return {platform::RemoveAcentos(e.texto_), {}};
}

} // namespace tulva::fiscal_docs::emitter_text
