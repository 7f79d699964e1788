// A TX2 text assembled into its layout's XML, driven by the published schema.
#include "support/XmlTx2.h"

#include "support/LeiauteXsd.h"
#include "platform/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace tulva::test {

namespace {

// ---- the schema as a tree of its own nodes -------------------------------------------------

struct NoXsd {
    QString tag; // without its prefix ("element", "sequence")
    QHash<QString, QString> atr;
    std::vector<NoXsd> filhos;
};

NoXsd LeArquivoXsd(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("layout file missing: " + arquivo.toStdString());
    QXmlStreamReader xml(&f);
    NoXsd raiz;
    std::vector<NoXsd*> pilha;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            NoXsd no;
            no.tag = xml.name().toString();
            for (const auto& a : xml.attributes()) no.atr.insert(a.name().toString(), a.value().toString());
            if (pilha.empty()) {
                raiz = std::move(no);
                pilha.push_back(&raiz);
            } else {
                pilha.back()->filhos.push_back(std::move(no));
                pilha.push_back(&pilha.back()->filhos.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            pilha.pop_back();
        }
    }
    if (xml.hasError())
        throw std::runtime_error("layout file unreadable: " + arquivo.toStdString() + ": " + xml.errorString().toStdString());
    return raiz;
}

QString SemPrefixo(const QString& nome)
{
    const qsizetype dois = nome.indexOf(u':');
    return dois < 0 ? nome : nome.mid(dois + 1);
}

int Ocorrencias(const NoXsd& no, const char* atributo)
{
    const QString v = no.atr.value(QString::fromLatin1(atributo));
    if (v.isEmpty()) return 1;
    if (v == u"unbounded") return INT_MAX;
    return v.toInt();
}

// ---- the model: declarations, particles, types --------------------------------------------

struct Simples {
    int base = -1; // a named simple type it restricts
    QString baseFinal;
    std::vector<QRegularExpression> padroes;
    QSet<QString> enumeracoes;
    int minimo = -1, maximo = -1, exato = -1;
};

struct Decl {
    QString nome;
    int min = 1, max = 1;
    bool atributo = false;
    bool assinatura = false; // ds:Signature
    int simples = -1;
    int complexo = -1;
};

struct Particula {
    enum Tipo { Elemento, Sequencia, Escolha, Qualquer } tipo = Sequencia;
    int min = 1, max = 1;
    int decl = -1;
    std::vector<Particula> filhos;
};

struct Complexo {
    std::vector<int> atributos;
    bool temConteudo = false;
    Particula conteudo;
    int simplesConteudo = -1; // simpleContent
    std::vector<int> ordem;   // its element declarations in the layout's order
};

class Modelo {
public:
    Modelo(const QString& caminho, const FamiliaTx2& familia);

    std::vector<Simples> simples;
    std::vector<Decl> decls;
    std::vector<Complexo> complexos;
    QString alvo; // target namespace
    int raiz = -1;

    bool aceita(int tipo, const QString& valor, int profundidade = 0) const;
    // The element declarations directly under a complex type, through its sequences and choices.
    std::vector<int> filhos(int decl) const;
    // A path of the family's, as the declarations from below the root down; empty when the
    // layout has none of its alternatives.
    std::vector<int> resolve(const QString& caminho) const;

private:
    void carrega(const QString& arquivo);
    int declaracao(const NoXsd& e, bool atributo);
    int tipoSimples(const QString& nome);
    int constroiSimples(const NoXsd& t);
    int tipoComplexo(const QString& nome);
    int constroiComplexo(const NoXsd& t);
    Particula particula(const NoXsd& p);
    void ordena(const Particula& p, std::vector<int>& ordem) const;
    std::vector<int> procura(int de, const QString& nome) const;
    bool abre(const Particula& p, int decl); // fills an xs:any with decl

    std::vector<NoXsd> arquivos_;
    QHash<QString, const NoXsd*> simplesGlobais_, complexosGlobais_, elementosGlobais_;
    QHash<QString, int> simplesFeitos_, complexosFeitos_, elementosFeitos_;
    QSet<QString> lidos_;
};

void Modelo::carrega(const QString& arquivo)
{
    const QString absoluto = QFileInfo(arquivo).absoluteFilePath();
    if (lidos_.contains(absoluto)) return;
    lidos_.insert(absoluto);
    arquivos_.push_back(LeArquivoXsd(absoluto));
    const NoXsd& esquema = arquivos_.back();
    if (alvo.isEmpty()) alvo = esquema.atr.value(QStringLiteral("targetNamespace"));
    // arquivos_ is reserved, so these pointers hold.
    for (const NoXsd& no : esquema.filhos) {
        const QString nome = no.atr.value(QStringLiteral("name"));
        if (no.tag == u"simpleType") simplesGlobais_.insert(nome, &no);
        else if (no.tag == u"complexType") complexosGlobais_.insert(nome, &no);
        else if (no.tag == u"element") elementosGlobais_.insert(nome, &no);
    }
    for (const NoXsd& no : esquema.filhos)
        if (no.tag == u"include" && no.atr.contains(QStringLiteral("schemaLocation")))
            carrega(QFileInfo(absoluto).dir().filePath(no.atr.value(QStringLiteral("schemaLocation"))));
}

Modelo::Modelo(const QString& caminho, const FamiliaTx2& familia)
{
    arquivos_.reserve(64);
    const QString arquivo = QDir(LeiauteXsd::Pasta()).filePath(caminho);
    carrega(arquivo);
    for (const FamiliaTx2::Aberto& a : familia.abertos)
        carrega(QFileInfo(arquivo).dir().filePath(QString::fromUtf8(a.arquivo)));
    const auto r = elementosGlobais_.constFind(QString::fromUtf8(familia.raiz));
    if (r == elementosGlobais_.constEnd())
        throw std::runtime_error("layout " + caminho.toStdString() + " has no element " + familia.raiz);
    raiz = declaracao(**r, false);
    for (const FamiliaTx2::Aberto& a : familia.abertos) {
        const std::vector<int> c = resolve(QString::fromUtf8(a.caminho));
        const auto e = elementosGlobais_.constFind(QString::fromUtf8(a.elemento));
        if (c.empty() || e == elementosGlobais_.constEnd() || decls[c.back()].complexo < 0) continue;
        const int conteudo = declaracao(**e, false);
        Complexo& tipo = complexos[decls[c.back()].complexo];
        if (tipo.temConteudo && abre(tipo.conteudo, conteudo)) {
            tipo.ordem.clear();
            ordena(tipo.conteudo, tipo.ordem);
        }
    }
}

bool Modelo::abre(const Particula& p, int decl)
{
    Particula& q = const_cast<Particula&>(p);
    if (q.tipo == Particula::Qualquer) {
        q.tipo = Particula::Elemento;
        q.decl = decl;
        return true;
    }
    for (const Particula& f : q.filhos)
        if (abre(f, decl)) return true;
    return false;
}

int Modelo::declaracao(const NoXsd& e, bool atributo)
{
    Decl d;
    d.atributo = atributo;
    if (atributo) {
        d.min = e.atr.value(QStringLiteral("use")) == u"required" ? 1 : 0;
    } else {
        d.min = Ocorrencias(e, "minOccurs");
        d.max = Ocorrencias(e, "maxOccurs");
    }
    const QString ref = e.atr.value(QStringLiteral("ref"));
    if (!ref.isEmpty()) {
        if (SemPrefixo(ref) == u"Signature" && ref.contains(u':')) {
            d.nome = QStringLiteral("Signature");
            d.assinatura = true;
            decls.push_back(d);
            return int(decls.size()) - 1;
        }
        const auto g = elementosGlobais_.constFind(SemPrefixo(ref));
        if (g == elementosGlobais_.constEnd()) throw std::runtime_error("layout element not found: " + ref.toStdString());
        const Decl global = decls[declaracao(**g, false)];
        d.nome = global.nome;
        d.simples = global.simples;
        d.complexo = global.complexo;
        decls.push_back(d);
        return int(decls.size()) - 1;
    }
    d.nome = e.atr.value(QStringLiteral("name"));
    const QString tipo = SemPrefixo(e.atr.value(QStringLiteral("type")));
    if (!tipo.isEmpty()) {
        if (complexosGlobais_.contains(tipo)) d.complexo = tipoComplexo(tipo);
        else d.simples = tipoSimples(tipo);
    }
    for (const NoXsd& f : e.filhos) {
        if (f.tag == u"complexType") d.complexo = constroiComplexo(f);
        else if (f.tag == u"simpleType") d.simples = constroiSimples(f);
    }
    if (d.complexo < 0 && d.simples < 0) d.simples = tipoSimples(QStringLiteral("anyType"));
    decls.push_back(d);
    return int(decls.size()) - 1;
}

int Modelo::tipoSimples(const QString& nome)
{
    const auto feito = simplesFeitos_.constFind(nome);
    if (feito != simplesFeitos_.constEnd()) return *feito;
    const auto g = simplesGlobais_.constFind(nome);
    int i;
    if (g == simplesGlobais_.constEnd()) { // a built-in type: nothing checked but its lengths' kind
        Simples s;
        s.baseFinal = nome;
        simples.push_back(s);
        i = int(simples.size()) - 1;
    } else {
        i = constroiSimples(**g);
    }
    simplesFeitos_.insert(nome, i);
    return i;
}

int Modelo::constroiSimples(const NoXsd& t)
{
    Simples s;
    for (const NoXsd& r : t.filhos) {
        if (r.tag != u"restriction") continue;
        const QString base = SemPrefixo(r.atr.value(QStringLiteral("base")));
        if (simplesGlobais_.contains(base)) {
            s.base = tipoSimples(base);
            s.baseFinal = simples[s.base].baseFinal;
        } else {
            s.baseFinal = base;
        }
        for (const NoXsd& f : r.filhos) {
            const QString v = f.atr.value(QStringLiteral("value"));
            if (f.tag == u"pattern") s.padroes.emplace_back(QRegularExpression::anchoredPattern(v));
            else if (f.tag == u"enumeration") s.enumeracoes.insert(v);
            else if (f.tag == u"minLength") s.minimo = v.toInt();
            else if (f.tag == u"maxLength") s.maximo = v.toInt();
            else if (f.tag == u"length") s.exato = v.toInt();
        }
    }
    simples.push_back(std::move(s));
    return int(simples.size()) - 1;
}

int Modelo::tipoComplexo(const QString& nome)
{
    const auto feito = complexosFeitos_.constFind(nome);
    if (feito != complexosFeitos_.constEnd()) return *feito;
    const int i = constroiComplexo(**complexosGlobais_.constFind(nome));
    complexosFeitos_.insert(nome, i);
    return i;
}

int Modelo::constroiComplexo(const NoXsd& t)
{
    Complexo c;
    const auto atributos = [&](const NoXsd& pai) {
        for (const NoXsd& f : pai.filhos)
            if (f.tag == u"attribute") c.atributos.push_back(declaracao(f, true));
    };
    atributos(t);
    for (const NoXsd& f : t.filhos) {
        if (f.tag == u"sequence" || f.tag == u"choice" || f.tag == u"all") {
            c.conteudo = particula(f);
            c.temConteudo = true;
        } else if (f.tag == u"simpleContent") {
            for (const NoXsd& x : f.filhos) {
                c.simplesConteudo = tipoSimples(SemPrefixo(x.atr.value(QStringLiteral("base"))));
                atributos(x);
            }
        }
    }
    if (c.temConteudo) ordena(c.conteudo, c.ordem);
    complexos.push_back(std::move(c));
    return int(complexos.size()) - 1;
}

Particula Modelo::particula(const NoXsd& p)
{
    Particula r;
    r.tipo = p.tag == u"choice" ? Particula::Escolha : Particula::Sequencia;
    r.min = Ocorrencias(p, "minOccurs");
    r.max = Ocorrencias(p, "maxOccurs");
    for (const NoXsd& f : p.filhos) {
        if (f.tag == u"element") {
            Particula e;
            e.tipo = Particula::Elemento;
            e.decl = declaracao(f, false);
            r.filhos.push_back(std::move(e));
        } else if (f.tag == u"sequence" || f.tag == u"choice") {
            r.filhos.push_back(particula(f));
        } else if (f.tag == u"any") {
            Particula q;
            q.tipo = Particula::Qualquer;
            r.filhos.push_back(q);
        }
    }
    return r;
}

void Modelo::ordena(const Particula& p, std::vector<int>& ordem) const
{
    if (p.tipo == Particula::Elemento) ordem.push_back(p.decl);
    for (const Particula& f : p.filhos) ordena(f, ordem);
}

bool Modelo::aceita(int tipo, const QString& valor, int profundidade) const
{
    if (tipo < 0 || profundidade > 20) return true;
    const Simples& s = simples[tipo];
    if (!s.padroes.empty()) {
        bool casa = false;
        for (const QRegularExpression& p : s.padroes) casa = casa || p.match(valor).hasMatch();
        if (!casa) return false;
    }
    if (!s.enumeracoes.isEmpty() && !s.enumeracoes.contains(valor)) return false;
    const qsizetype tamanho = s.baseFinal == u"base64Binary" ? QByteArray::fromBase64(valor.toLatin1()).size() : valor.size();
    if (s.exato >= 0 && tamanho != s.exato) return false;
    if (s.minimo >= 0 && tamanho < s.minimo) return false;
    if (s.maximo >= 0 && tamanho > s.maximo) return false;
    return aceita(s.base, valor, profundidade + 1);
}

std::vector<int> Modelo::filhos(int decl) const
{
    const int c = decls[decl].complexo;
    if (c < 0) return {};
    return complexos[c].ordem;
}

std::vector<int> Modelo::procura(int de, const QString& nome) const
{
    // Breadth first: the shallowest element of that name, the first of its level.
    std::vector<std::vector<int>> nivel{{de}};
    for (int profundidade = 0; profundidade < 12 && !nivel.empty(); ++profundidade) {
        std::vector<std::vector<int>> proximo;
        for (const std::vector<int>& cadeia : nivel)
            for (int f : filhos(cadeia.back())) {
                std::vector<int> c = cadeia;
                c.push_back(f);
                if (decls[f].nome.compare(nome, Qt::CaseInsensitive) == 0) return std::vector<int>(c.begin() + 1, c.end());
                if (decls[f].complexo >= 0) proximo.push_back(std::move(c));
            }
        nivel = std::move(proximo);
    }
    return {};
}

std::vector<int> Modelo::resolve(const QString& caminho) const
{
    for (const QString& alternativa : caminho.split(u'|')) {
        std::vector<int> r;
        int atual = raiz;
        bool achou = true;
        for (const QString& nome : alternativa.split(u'/', Qt::SkipEmptyParts)) {
            const std::vector<int> p = procura(atual, nome.trimmed());
            if (p.empty()) {
                achou = false;
                break;
            }
            r.insert(r.end(), p.begin(), p.end());
            atual = r.back();
        }
        if (achou) return r;
    }
    return {};
}

const Modelo& ModeloDe(const QString& caminho, const FamiliaTx2& familia)
{
    static std::mutex trava;
    static std::map<std::pair<QString, const FamiliaTx2*>, std::unique_ptr<Modelo>> modelos;
    const std::lock_guard<std::mutex> guarda(trava);
    auto& m = modelos[{caminho, &familia}];
    if (!m) m = std::make_unique<Modelo>(caminho, familia);
    return *m;
}

// ---- IDs and the family's tables --------------------------------------------------------

struct Id {
    QString letras;
    int numero = -1;
    QString depois;
};

Id LeId(const QString& texto)
{
    Id id;
    const QString t = texto.toLower();
    qsizetype i = 0;
    while (i < t.size() && !t[i].isDigit()) ++i;
    id.letras = t.left(i);
    qsizetype j = i;
    while (j < t.size() && t[j].isDigit()) ++j;
    if (j > i) id.numero = t.mid(i, j - i).toInt();
    id.depois = t.mid(j);
    return id;
}

bool NoGrupo(const Id& id, const FamiliaTx2::Grupo& g)
{
    const Id de = LeId(QString::fromUtf8(g.de)), ate = LeId(QString::fromUtf8(g.ate));
    if (id.letras != de.letras || id.letras != ate.letras) return false;
    if (de.numero >= 0) {
        if (id.numero < de.numero) return false;
        if (id.numero == de.numero && !de.depois.isEmpty() && id.depois < de.depois) return false;
    }
    if (ate.numero >= 0) {
        if (id.numero > ate.numero) return false;
        if (id.numero == ate.numero && !ate.depois.isEmpty() && id.depois > ate.depois) return false;
    }
    return true;
}

bool Prefixo(const std::vector<int>& p, const std::vector<int>& de)
{
    return p.size() <= de.size() && std::equal(p.begin(), p.end(), de.begin());
}

size_t Comum(const std::vector<int>& a, const std::vector<int>& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

// ---- the document being assembled ----------------------------------------------------------

struct Campo {
    QString linha;
    int numero = 0; // its line, from 1
    QString tag;    // lower case, the layout's name where the writer's differs
    QString id;
    QString valor;
};

struct No {
    int decl = -1;
    No* pai = nullptr;
    QString valor;
    std::vector<std::unique_ptr<No>> filhos;
    std::vector<std::pair<int, QString>> atributos;
    std::vector<Campo> bolsa; // the fields of its group, laid under it at the end
};

No* Novo(No* pai, int decl)
{
    auto n = std::make_unique<No>();
    n->decl = decl;
    n->pai = pai;
    pai->filhos.push_back(std::move(n));
    return pai->filhos.back().get();
}

No* Ultimo(No* pai, int decl)
{
    for (auto i = pai->filhos.rbegin(); i != pai->filhos.rend(); ++i)
        if ((*i)->decl == decl) return i->get();
    return nullptr;
}

QString Descreve(const Campo& c) { return QStringLiteral("line %1 \"%2\"").arg(c.numero).arg(c.linha); }

// How well a set of fields lies on a particle: which goes where, how many with a value their
// type accepts, how many placed with a value it refuses, how many required elements stay empty.
struct Plano {
    std::vector<std::pair<int, std::vector<int>>> lugares; // field of the bag, declarations below the element
    int validos = 0, invalidos = 0, faltantes = 0;
    size_t colocados() const { return lugares.size(); }
};

class Montagem {
public:
    Montagem(const Modelo& m, const FamiliaTx2& f, const OpcoesXmlTx2& o) : m_(m), f_(f), o_(o) {}
    XmlTx2 monta(const QStringList& linhas);

private:
    struct Contexto {
        const FamiliaTx2::Bloco* bloco = nullptr;
        QString palavra;
        std::vector<int> caminho;
        No* no = nullptr;
        QHash<int, No*> abertos; // the repeating group elements this block opened
    };
    const std::vector<int>& caminhoBloco(const FamiliaTx2::Bloco& b);
    const std::vector<int>* caminhoGrupo(const QString& id, const QString& tag, QString* qual);
    void coloca(Contexto& c, const Campo& campo);
    bool abre(const QString& palavra, int numero, const QString& linha);
    // The elements of caminho[desde, ate) from de down, each the last one there or a new one (the
    // last of the path a new one when novoNoFim).
    No* desce(No* de, const std::vector<int>& caminho, size_t desde, size_t ate, bool novoNoFim);
    void planejaTipo(int complexo, const std::vector<Campo>& bolsa, std::vector<bool>& usados, const std::vector<int>& acima,
                     Plano& plano) const;
    void planeja(const Particula& p, const std::vector<Campo>& bolsa, std::vector<bool>& usados, const std::vector<int>& acima,
                 Plano& plano) const;
    void planejaFolha(int decl, const std::vector<Campo>& bolsa, std::vector<bool>& usados, const std::vector<int>& acima,
                      Plano& plano) const;
    void assenta(No* no);
    // The names of the leaves and attributes directly under a complex type, through its
    // sequences and choices but not into its complex elements.
    void folhasDiretas(const Particula& p, QSet<QString>& nomes) const;
    void escreve(QXmlStreamWriter& w, const No& no, bool raiz) const;
    void assinatura(QXmlStreamWriter& w) const;

    const Modelo& m_;
    const FamiliaTx2& f_;
    const OpcoesXmlTx2& o_;
    No raiz_;
    std::vector<std::shared_ptr<Contexto>> pilha_;
    std::shared_ptr<Contexto> documento_;
    std::map<const FamiliaTx2::Bloco*, std::vector<int>> caminhosBlocos_;
    std::map<const FamiliaTx2::Grupo*, std::vector<int>> caminhosGrupos_;
    QStringList faltas_, ignoradas_;
    QString idDocumento_;
    // The fields of the bag being laid that name a leaf directly under its element: they go
    // there, never into a nested element of the same name (a vehicle's UF, not its owner's).
    std::vector<bool> diretas_;
};

const std::vector<int>& Montagem::caminhoBloco(const FamiliaTx2::Bloco& b)
{
    auto i = caminhosBlocos_.find(&b);
    if (i == caminhosBlocos_.end()) i = caminhosBlocos_.emplace(&b, m_.resolve(QString::fromUtf8(b.caminho))).first;
    return i->second;
}

const std::vector<int>* Montagem::caminhoGrupo(const QString& id, const QString& tag, QString* qual)
{
    const Id lido = LeId(id);
    for (const FamiliaTx2::Grupo& g : f_.grupos) {
        if (!NoGrupo(lido, g)) continue;
        if (g.tag && tag.compare(QLatin1String(g.tag), Qt::CaseInsensitive) != 0) continue;
        *qual = QString::fromUtf8(g.caminho);
        auto i = caminhosGrupos_.find(&g);
        if (i == caminhosGrupos_.end()) i = caminhosGrupos_.emplace(&g, m_.resolve(*qual)).first;
        return &i->second;
    }
    return nullptr;
}

No* Montagem::desce(No* de, const std::vector<int>& caminho, size_t desde, size_t ate, bool novoNoFim)
{
    No* n = de;
    for (size_t i = desde; i < ate; ++i) {
        const bool fim = i + 1 == caminho.size();
        No* existente = Ultimo(n, caminho[i]);
        n = existente && !(fim && novoNoFim) ? existente : Novo(n, caminho[i]);
    }
    return n;
}

bool Montagem::abre(const QString& palavra, int numero, const QString& linha)
{
    const FamiliaTx2::Bloco* bloco = nullptr;
    for (const FamiliaTx2::Bloco& b : f_.blocos)
        if (palavra.compare(QString::fromUtf8(b.palavra), Qt::CaseInsensitive) == 0) bloco = &b;
    auto novo = std::make_shared<Contexto>();
    Contexto& c = *novo;
    c.palavra = palavra;
    pilha_.push_back(novo);
    if (!bloco) {
        faltas_.append(QStringLiteral("line %1 \"%2\": a block the family does not know").arg(numero).arg(linha));
        return false;
    }
    c.caminho = caminhoBloco(*bloco);
    if (c.caminho.empty()) {
        faltas_.append(QStringLiteral("line %1 \"%2\": the layout has no %3").arg(numero).arg(linha).arg(QString::fromUtf8(bloco->caminho)));
        return false;
    }
    c.bloco = bloco;
    // Inside the innermost open block (or the document): from the elements both share down.
    const Contexto* pai = nullptr;
    for (size_t i = pilha_.size() - 1; i > 0 && !pai; --i)
        if (pilha_[i - 1]->no) pai = pilha_[i - 1].get();
    if (!pai && documento_ && documento_->no) pai = documento_.get();
    No* base = &raiz_;
    size_t desde = 0;
    if (pai) {
        desde = Comum(pai->caminho, c.caminho);
        base = pai->no;
        for (size_t k = pai->caminho.size(); k > desde; --k) base = base->pai;
    }
    const Decl& d = m_.decls[c.caminho.back()];
    c.no = desde == c.caminho.size() ? base : desce(base, c.caminho, desde, c.caminho.size(), d.max > 1);
    return true;
}

void Montagem::coloca(Contexto& c, const Campo& campo)
{
    if (!c.no) {
        faltas_.append(Descreve(campo) + QStringLiteral(": inside block %1, which has no element").arg(c.palavra));
        return;
    }
    QString qual;
    const std::vector<int>* alvo = caminhoGrupo(campo.id, campo.tag, &qual);
    if (!alvo) {
        faltas_.append(Descreve(campo) + QStringLiteral(": no group of the family takes ID ") + campo.id);
        return;
    }
    if (alvo->empty()) {
        faltas_.append(Descreve(campo) + QStringLiteral(": the layout has no ") + qual);
        return;
    }
    // The block whose element holds the group, the innermost: the field belongs there.
    const FamiliaTx2::Bloco* dono = nullptr;
    size_t fundo = 0;
    for (const FamiliaTx2::Bloco& b : f_.blocos) {
        const std::vector<int>& p = caminhoBloco(b);
        if (!p.empty() && Prefixo(p, *alvo) && p.size() >= fundo) {
            dono = &b;
            fundo = p.size();
        }
    }
    if (dono && dono != c.bloco && !Prefixo(caminhoBloco(*dono), c.caminho)) {
        faltas_.append(Descreve(campo) + QStringLiteral(": a field of %1 (%2) inside %3")
                                              .arg(QString::fromUtf8(dono->palavra), qual,
                                                   c.palavra.isEmpty() ? QStringLiteral("the document") : c.palavra));
        return;
    }
    const size_t desde = Comum(c.caminho, *alvo);
    No* n = c.no;
    for (size_t k = c.caminho.size(); k > desde; --k) n = n->pai;
    if (desde < alvo->size()) {
        No* pai = desce(n, *alvo, desde, alvo->size() - 1, false);
        const int decl = alvo->back();
        if (m_.decls[decl].max > 1) {
            // A repeating group: one element a run of its fields in this block, another where a
            // field is met again.
            No* aberto = c.abertos.value(decl);
            bool repete = false;
            if (aberto)
                for (const Campo& outro : aberto->bolsa) repete = repete || outro.tag == campo.tag;
            if (!aberto || aberto->pai != pai || repete) {
                aberto = Novo(pai, decl);
                c.abertos.insert(decl, aberto);
            }
            n = aberto;
        } else {
            No* existente = Ultimo(pai, decl);
            n = existente ? existente : Novo(pai, decl);
        }
    }
    n->bolsa.push_back(campo);
}

void Montagem::planejaFolha(int decl, const std::vector<Campo>& bolsa, std::vector<bool>& usados,
                            const std::vector<int>& acima, Plano& plano) const
{
    const Decl& d = m_.decls[decl];
    const QString nome = d.nome.toLower();
    int achados = 0;
    for (size_t i = 0; i < bolsa.size() && achados < d.max; ++i) {
        if (usados[i] || bolsa[i].tag != nome) continue;
        if (!acima.empty() && i < diretas_.size() && diretas_[i]) continue;
        usados[i] = true;
        ++achados;
        std::vector<int> c = acima;
        c.push_back(decl);
        plano.lugares.emplace_back(int(i), std::move(c));
        if (bolsa[i].valor.isEmpty()) continue; // an empty field tells no branch from another
        if (m_.aceita(d.simples, bolsa[i].valor)) ++plano.validos;
        else ++plano.invalidos;
    }
    if (achados == 0 && d.min > 0) ++plano.faltantes;
}

void Montagem::planejaTipo(int complexo, const std::vector<Campo>& bolsa, std::vector<bool>& usados,
                           const std::vector<int>& acima, Plano& plano) const
{
    const Complexo& c = m_.complexos[complexo];
    for (int a : c.atributos) planejaFolha(a, bolsa, usados, acima, plano);
    if (c.temConteudo) planeja(c.conteudo, bolsa, usados, acima, plano);
}

void Montagem::planeja(const Particula& p, const std::vector<Campo>& bolsa, std::vector<bool>& usados,
                       const std::vector<int>& acima, Plano& plano) const
{
    switch (p.tipo) {
    case Particula::Qualquer:
        return;
    case Particula::Elemento: {
        const Decl& d = m_.decls[p.decl];
        if (d.assinatura) return;
        if (d.complexo < 0 || m_.complexos[d.complexo].simplesConteudo >= 0) {
            planejaFolha(p.decl, bolsa, usados, acima, plano);
            return;
        }
        Plano sub;
        std::vector<bool> u = usados;
        std::vector<int> c = acima;
        c.push_back(p.decl);
        planejaTipo(d.complexo, bolsa, u, c, sub);
        if (sub.colocados() > 0) {
            usados = std::move(u);
            plano.lugares.insert(plano.lugares.end(), sub.lugares.begin(), sub.lugares.end());
            plano.validos += sub.validos;
            plano.invalidos += sub.invalidos;
            plano.faltantes += sub.faltantes;
        } else if (d.min > 0) {
            ++plano.faltantes;
        }
        return;
    }
    case Particula::Sequencia: {
        Plano sub;
        std::vector<bool> u = usados;
        for (const Particula& f : p.filhos) planeja(f, bolsa, u, acima, sub);
        if (sub.colocados() == 0 && p.min == 0) return;
        usados = std::move(u);
        plano.lugares.insert(plano.lugares.end(), sub.lugares.begin(), sub.lugares.end());
        plano.validos += sub.validos;
        plano.invalidos += sub.invalidos;
        plano.faltantes += sub.faltantes;
        return;
    }
    case Particula::Escolha: {
        Plano melhor;
        std::vector<bool> usadosMelhor = usados;
        bool algum = false;
        for (const Particula& f : p.filhos) {
            Plano sub;
            std::vector<bool> u = usados;
            planeja(f, bolsa, u, acima, sub);
            const auto chave = [](const Plano& x) {
                return std::make_tuple(x.validos, int(x.colocados()), -x.faltantes);
            };
            if (!algum || chave(sub) > chave(melhor)) {
                melhor = std::move(sub);
                usadosMelhor = std::move(u);
                algum = true;
            }
        }
        if (melhor.colocados() == 0) {
            if (p.min > 0) ++plano.faltantes;
            return;
        }
        usados = std::move(usadosMelhor);
        plano.lugares.insert(plano.lugares.end(), melhor.lugares.begin(), melhor.lugares.end());
        plano.validos += melhor.validos;
        plano.invalidos += melhor.invalidos;
        plano.faltantes += melhor.faltantes;
        return;
    }
    }
}

void Montagem::assenta(No* no)
{
    // The children first: what they hold was placed by the navigation, not by this bag.
    for (size_t i = 0; i < no->filhos.size(); ++i) assenta(no->filhos[i].get());
    if (no->bolsa.empty()) return;
    const std::vector<Campo> bolsa = std::move(no->bolsa);
    no->bolsa.clear();
    const Decl& d = m_.decls[no->decl];
    std::vector<bool> usados(bolsa.size(), false);
    Plano plano;
    diretas_.assign(bolsa.size(), false);
    if (d.complexo >= 0) {
        const Complexo& tipo = m_.complexos[d.complexo];
        QSet<QString> nomes;
        for (int a : tipo.atributos) nomes.insert(m_.decls[a].nome.toLower());
        if (tipo.temConteudo) folhasDiretas(tipo.conteudo, nomes);
        for (size_t i = 0; i < bolsa.size(); ++i) diretas_[i] = nomes.contains(bolsa[i].tag);
        planejaTipo(d.complexo, bolsa, usados, {}, plano);
    }
    diretas_.clear();
    std::sort(plano.lugares.begin(), plano.lugares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [i, caminho] : plano.lugares) {
        No* n = no;
        for (size_t k = 0; k + 1 < caminho.size(); ++k) {
            No* existente = Ultimo(n, caminho[k]);
            n = existente ? existente : Novo(n, caminho[k]);
        }
        const int folha = caminho.back();
        if (m_.decls[folha].atributo) {
            bool repetido = false;
            for (const auto& a : n->atributos) repetido = repetido || a.first == folha;
            if (repetido) faltas_.append(Descreve(bolsa[i]) + QStringLiteral(": given twice"));
            else n->atributos.emplace_back(folha, bolsa[i].valor);
        } else {
            Novo(n, folha)->valor = bolsa[i].valor;
        }
    }
    for (size_t i = 0; i < bolsa.size(); ++i) {
        if (usados[i] || bolsa[i].valor.isEmpty()) continue;
        bool nome = false;
        for (const auto& l : plano.lugares) nome = nome || bolsa[l.first].tag == bolsa[i].tag;
        faltas_.append(Descreve(bolsa[i]) + (nome ? QStringLiteral(": given twice in ") : QStringLiteral(": no place in "))
                       + d.nome + QStringLiteral(" (or in the branch its fields chose)"));
    }
}

void Montagem::folhasDiretas(const Particula& p, QSet<QString>& nomes) const
{
    if (p.tipo == Particula::Elemento) {
        const Decl& d = m_.decls[p.decl];
        if (!d.assinatura && (d.complexo < 0 || m_.complexos[d.complexo].simplesConteudo >= 0)) nomes.insert(d.nome.toLower());
        return;
    }
    for (const Particula& f : p.filhos) folhasDiretas(f, nomes);
}

void Montagem::assinatura(QXmlStreamWriter& w) const
{
    const QString ds = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
    const QString zero = QStringLiteral("AAAA");
    w.writeStartElement(QStringLiteral("Signature"));
    w.writeDefaultNamespace(ds);
    w.writeStartElement(QStringLiteral("SignedInfo"));
    w.writeEmptyElement(QStringLiteral("CanonicalizationMethod"));
    w.writeAttribute(QStringLiteral("Algorithm"), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    w.writeEmptyElement(QStringLiteral("SignatureMethod"));
    w.writeAttribute(QStringLiteral("Algorithm"), ds + QStringLiteral("rsa-sha1"));
    w.writeStartElement(QStringLiteral("Reference"));
    w.writeAttribute(QStringLiteral("URI"), u'#' + (idDocumento_.isEmpty() ? QStringLiteral("ID") : idDocumento_));
    w.writeStartElement(QStringLiteral("Transforms"));
    w.writeEmptyElement(QStringLiteral("Transform"));
    w.writeAttribute(QStringLiteral("Algorithm"), ds + QStringLiteral("enveloped-signature"));
    w.writeEmptyElement(QStringLiteral("Transform"));
    w.writeAttribute(QStringLiteral("Algorithm"), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    w.writeEndElement(); // Transforms
    w.writeEmptyElement(QStringLiteral("DigestMethod"));
    w.writeAttribute(QStringLiteral("Algorithm"), ds + QStringLiteral("sha1"));
    w.writeTextElement(QStringLiteral("DigestValue"), zero);
    w.writeEndElement(); // Reference
    w.writeEndElement(); // SignedInfo
    w.writeTextElement(QStringLiteral("SignatureValue"), zero);
    w.writeStartElement(QStringLiteral("KeyInfo"));
    w.writeStartElement(QStringLiteral("X509Data"));
    w.writeTextElement(QStringLiteral("X509Certificate"), zero);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement(); // Signature
}

void Montagem::escreve(QXmlStreamWriter& w, const No& no, bool raiz) const
{
    const Decl& d = m_.decls[no.decl];
    if (d.complexo < 0 || m_.complexos[d.complexo].simplesConteudo >= 0) {
        w.writeStartElement(d.nome);
        for (const auto& [a, valor] : no.atributos) w.writeAttribute(m_.decls[a].nome, valor);
        w.writeCharacters(no.valor);
        w.writeEndElement();
        return;
    }
    w.writeStartElement(d.nome);
    if (raiz) w.writeDefaultNamespace(m_.alvo);
    const Complexo& c = m_.complexos[d.complexo];
    for (int a : c.atributos)
        for (const auto& [qual, valor] : no.atributos)
            if (qual == a) w.writeAttribute(m_.decls[a].nome, valor);
    for (int filho : c.ordem) {
        bool algum = false;
        for (const auto& f : no.filhos)
            if (f->decl == filho) {
                escreve(w, *f, false);
                algum = true;
            }
        if (!algum && m_.decls[filho].assinatura && m_.decls[filho].min > 0) assinatura(w);
    }
    w.writeEndElement();
}

XmlTx2 Montagem::monta(const QStringList& linhas)
{
    raiz_.decl = m_.raiz;
    static const QRegularExpression kPalavra(QStringLiteral("^(incluir|salvar)(parte=)?(.*)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString linha = linhas[i];
        const int numero = int(i) + 1;
        const QRegularExpressionMatch palavra = kPalavra.match(linha);
        const bool ehPalavra = palavra.hasMatch() && (!palavra.captured(2).isEmpty() || !linha.contains(u'='));
        if (ehPalavra) {
            const QString nome = palavra.captured(3).trimmed();
            if (palavra.captured(1).compare(QLatin1String("incluir"), Qt::CaseInsensitive) == 0) {
                abre(nome, numero, linha);
                if (pilha_.size() == 1 && !documento_) documento_ = pilha_.back();
                continue;
            }
            bool fechou = false;
            for (size_t k = pilha_.size(); k > 0 && !fechou; --k)
                if (pilha_[k - 1]->palavra.compare(nome, Qt::CaseInsensitive) == 0) {
                    pilha_.resize(k - 1);
                    fechou = true;
                }
            if (!fechou) faltas_.append(QStringLiteral("line %1 \"%2\": closes no open block").arg(numero).arg(linha));
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        const qsizetype barra = linha.indexOf(u'_');
        if (igual <= 0 || barra <= 0 || barra > igual || barra == igual - 1) {
            if (!linha.trimmed().isEmpty()) ignoradas_.append(linha);
            continue;
        }
        Campo campo;
        campo.linha = linha;
        campo.numero = numero;
        campo.tag = linha.left(barra).toLower();
        campo.tag = o_.nomes.value(campo.tag, campo.tag).toLower();
        campo.id = linha.mid(barra + 1, igual - barra - 1);
        campo.valor = linha.mid(igual + 1);
        Contexto* c = !pilha_.empty() ? pilha_.back().get() : documento_.get();
        if (!c) {
            faltas_.append(Descreve(campo) + QStringLiteral(": outside the document"));
            continue;
        }
        coloca(*c, campo);
    }
    for (const auto& c : pilha_) faltas_.append(QStringLiteral("block \"%1\" is never closed").arg(c->palavra));
    assenta(&raiz_);
    // The document's Id, for the placeholder signature's reference.
    for (const auto& f : raiz_.filhos)
        for (const auto& [a, valor] : f->atributos)
            if (m_.decls[a].nome == u"Id") idDocumento_ = valor;
    XmlTx2 r;
    QXmlStreamWriter w(&r.xml);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    escreve(w, raiz_, true);
    w.writeEndDocument();
    r.faltas = faltas_;
    r.ignoradas = ignoradas_;
    return r;
}

} // namespace

XmlTx2 MontaXmlTx2(const QStringList& linhas, const FamiliaTx2& familia, const QString& xsd, const OpcoesXmlTx2& opcoes)
{
    Montagem montagem(ModeloDe(xsd, familia), familia, opcoes);
    return montagem.monta(linhas);
}

namespace {

// Each element of that name directly under an element named pai, as a document of its own in
// the document's namespace.
QStringList ElementosAbertos(const QString& xml, const QString& pai, const QString& nome)
{
    QStringList documentos;
    QXmlStreamReader r(xml);
    QStringList pilha;
    QString atual;
    std::unique_ptr<QXmlStreamWriter> w;
    int profundidade = 0;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!w && r.name() == nome && !pilha.isEmpty() && pilha.back() == pai) {
                atual.clear();
                w = std::make_unique<QXmlStreamWriter>(&atual);
                w->writeStartDocument();
                w->writeStartElement(r.name().toString());
                w->writeDefaultNamespace(r.namespaceUri().toString());
                for (const auto& a : r.attributes()) w->writeAttribute(a.name().toString(), a.value().toString());
                profundidade = 1;
            } else if (w) {
                w->writeStartElement(r.name().toString());
                for (const auto& a : r.attributes()) w->writeAttribute(a.name().toString(), a.value().toString());
                ++profundidade;
            }
            pilha.append(r.name().toString());
        } else if (token == QXmlStreamReader::EndElement) {
            pilha.removeLast();
            if (w) {
                w->writeEndElement();
                if (--profundidade == 0) {
                    w->writeEndDocument();
                    w.reset();
                    documentos.append(atual);
                }
            }
        } else if (token == QXmlStreamReader::Characters && w && !r.isWhitespace()) {
            w->writeCharacters(r.text().toString());
        }
    }
    return documentos;
}

} // namespace

QStringList ErrosXmlTx2(const QStringList& linhas, const FamiliaTx2& familia, const QString& xsd,
                        const std::vector<DesvioTx2>& desvios, const OpcoesXmlTx2& opcoes, QList<int>* usados)
{
    const XmlTx2 montado = MontaXmlTx2(linhas, familia, xsd, opcoes);
    QStringList erros = montado.faltas;
    const QString validacao = platform::schemaErrors(montado.xml, xsd);
    if (!validacao.isEmpty()) erros += validacao.split(u'\n', Qt::SkipEmptyParts);
    // The open elements' content, which the layout's validator skips, against their own files.
    for (const FamiliaTx2::Aberto& a : familia.abertos) {
        const QString arquivo = QFileInfo(xsd).path() + u'/' + QString::fromUtf8(a.arquivo);
        const QString pai = QString::fromUtf8(a.caminho).section(u'|', 0, 0).section(u'/', -1);
        for (const QString& documento : ElementosAbertos(montado.xml, pai, QString::fromUtf8(a.elemento))) {
            const QString e = platform::schemaErrors(documento, arquivo);
            for (const QString& linha : e.split(u'\n', Qt::SkipEmptyParts))
                erros.append(QString::fromUtf8(a.arquivo) + QStringLiteral(": ") + linha);
        }
    }
    QStringList restantes;
    for (const QString& e : erros) {
        int explicado = -1;
        for (size_t k = 0; k < desvios.size() && explicado < 0; ++k)
            if (e.contains(desvios[k].trecho)) explicado = int(k);
        if (explicado < 0) restantes.append(e.trimmed());
        else if (usados && !usados->contains(explicado)) usados->append(explicado);
    }
    return restantes;
}

// ---- the families --------------------------------------------------------------------------

const FamiliaTx2& FamiliaNFe()
{
    static const FamiliaTx2 f{
        "NFe",
        {
            {"A", "A", "infNFe"},
            // The references: a key, a paper note, a producer note, a CT-e, a printer coupon.
            {"BA03", "BA09", "infNFe/ide/NFref/refNF"},
            {"BA10", "BA18", "infNFe/ide/NFref/refNFP"},
            {"BA20", "BA23", "infNFe/ide/NFref/refECF"},
            {"BA", "BA", "infNFe/ide/NFref"},
            {"B", "B", "infNFe/ide"},
            {"C", "C", "infNFe/emit"},
            {"D", "D", "infNFe/avulsa"},
            {"E", "E", "infNFe/dest"},
            {"F", "F", "infNFe/retirada"},
            {"GA", "GA", "infNFe/autXML"},
            {"G", "G", "infNFe/entrega"},
            {"H", "H", "infNFe/det"},
            {"I18", "I24", "infNFe/det/prod/DI"},
            {"I25", "I29", "infNFe/det/prod/DI/adi"},
            {"I50", "I51", "infNFe/det/prod/detExport"},
            {"I52", "I55", "infNFe/det/prod/detExport/exportInd"},
            {"I80", "I85", "infNFe/det/prod/rastro"},
            {"I", "I", "infNFe/det/prod"},
            {"J", "J", "infNFe/det/prod/veicProd"},
            {"K", "K", "infNFe/det/prod/med"},
            {"LA07", "LA10", "infNFe/det/prod/comb/CIDE"},
            {"LA11", "LA16", "infNFe/det/prod/comb/encerrante"},
            {"LA", "LA", "infNFe/det/prod/comb"},
            {"LB", "LB", "infNFe/det/prod"},
            {"L", "L", "infNFe/det/prod/arma"},
            {"M", "M", "infNFe/det/imposto"},
            {"NA", "NA", "infNFe/det/imposto/ICMSUFDest"},
            {"N", "N", "infNFe/det/imposto/ICMS"},
            {"O", "O", "infNFe/det/imposto/IPI"},
            {"P", "P", "infNFe/det/imposto/II"},
            {"Q", "Q", "infNFe/det/imposto/PIS"},
            {"R", "R", "infNFe/det/imposto/PISST"},
            {"S", "S", "infNFe/det/imposto/COFINS"},
            {"T", "T", "infNFe/det/imposto/COFINSST"},
            {"UA", "UA", "infNFe/det/impostoDevol"},
            {"U", "U", "infNFe/det/imposto/ISSQN"},
            {"VA", "VA", "infNFe/det/obsItem"},
            {"V", "V", "infNFe/det"},
            {"W02", "W16", "infNFe/total/ICMSTot"},
            {"W17", "W22", "infNFe/total/ISSQNtot"},
            {"W23", "W30", "infNFe/total/retTrib"},
            {"X03", "X10", "infNFe/transp/transporta"},
            {"X11", "X17", "infNFe/transp/retTransp"},
            {"X18", "X21", "infNFe/transp/veicTransp"},
            {"X25a", "X25b", "infNFe/transp"},
            {"X22", "X25", "infNFe/transp/reboque"},
            {"X33", "X34", "infNFe/transp/vol/lacres"},
            {"X26", "X32", "infNFe/transp/vol"},
            {"X", "X", "infNFe/transp"},
            {"Y02", "Y06", "infNFe/cobr/fat"},
            {"Y07", "Y10", "infNFe/cobr/dup"},
            {"YA04", "YA07", "infNFe/pag/detPag/card|infNFe/pag/card"},
            {"YA09", "YA09", "infNFe/pag"},
            {"YA", "YA", "infNFe/pag/detPag|infNFe/pag"},
            {"YB", "YB", "infNFe/infIntermed"},
            {"Z04", "Z06", "infNFe/infAdic/obsCont"},
            {"Z07", "Z09", "infNFe/infAdic/obsFisco"},
            {"Z10", "Z13", "infNFe/infAdic/procRef"},
            {"Z", "Z", "infNFe/infAdic"},
            {"ZA", "ZA", "infNFe/exporta"},
            {"ZB", "ZB", "infNFe/compra"},
            {"ZC04", "ZC06", "infNFe/cana/forDia"},
            {"ZC10", "ZC12", "infNFe/cana/deduc"},
            {"ZC", "ZC", "infNFe/cana"},
            {"ZD", "ZD", "infNFe/infRespTec"},
            {"ZX", "ZX", "infNFeSupl"},
        },
        {
            {"", "infNFe"},
            {"ITEM", "infNFe/det"},
            {"COBRANCA", "infNFe/cobr"},
            {"Nref", "infNFe/ide/NFref"},
            {"AUTXML", "infNFe/autXML"},
            {"DI", "infNFe/det/prod/DI"},
            {"ADI", "infNFe/det/prod/DI/adi"},
            {"detExport", "infNFe/det/prod/detExport"},
            {"ExportInd", "infNFe/det/prod/detExport/exportInd"},
            {"rastro", "infNFe/det/prod/rastro"},
            {"YA", "infNFe/pag/detPag|infNFe/pag"},
            {"YB", "infNFe/infIntermed"},
        },
        {},
    };
    return f;
}

const FamiliaTx2& FamiliaCTe()
{
    static const FamiliaTx2 f{
        "CTe",
        {
            {"2", "3", "infCte"},
            {"36", "36", "infCte/ide/toma3"},
            {"38", "54", "infCte/ide/toma4"},
            {"601", "601", "infCte/ide/toma4"},
            {"5", "33", "infCte/ide"},
            {"602", "603", "infCte/ide"},
            {"672", "674", "infCte/ide"},
            {"1406", "1406", "infCte/ide"},
            {"87", "87", "infCte/compl"},
            {"89", "90", "infCte/compl/ObsCont"},
            {"95", "110", "infCte/emit"},
            {"1573", "1573", "infCte/emit"},
            {"112", "127", "infCte/rem"},
            {"604", "604", "infCte/rem"},
            {"165", "180", "infCte/exped"},
            {"182", "197", "infCte/receb"},
            {"199", "214", "infCte/dest"},
            {"608", "608", "infCte/dest"},
            {"228", "229", "infCte/vPrest"},
            {"231", "232", "infCte/vPrest/Comp"},
            {"609", "635", "infCte/imp/ICMS"},
            {"267", "267", "infCte/imp"},
            {"676", "683", "infCte/imp/ICMSUFFim"},
            {"671", "671", "infCte/infCTeNorm/infCarga"},
            {"271", "271", "infCte/infCTeNorm/infCarga"},
            {"274", "276", "infCte/infCTeNorm/infCarga/infQ"},
            {"132", "154", "infCte/infCTeNorm/infDoc/infNF"},
            {"605", "605", "infCte/infCTeNorm/infDoc/infNF"},
            {"156", "157", "infCte/infCTeNorm/infDoc/infNFe"},
            {"159", "163", "infCte/infCTeNorm/infDoc/infOutros"},
            {"801", "801", "infCte/infCTeNorm/infDoc/infOutros"},
            {"284", "288", "infCte/infCTeNorm/docAnt/emiDocAnt"},
            {"1410", "1410", "infCte/infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle"},
            {"636", "636", "infCte/infCTeNorm/infModal"},
            {"305", "305", "infCte/infCTeNorm/infModal/rodo"},
            // The driver of the road modal of the layouts before 4.00, which 4.00 no longer has.
            {"354", "355", "infCte/infCTeNorm/infModal/rodo/moto"},
            {"637", "640", "infCte/infCTeNorm/cobr/fat"},
            {"452", "452", "infCte/infCTeNorm/infCteSub"},
            {"1412", "1412", "infCte/infCTeNorm/infCteSub"},
            {"1415", "1415", "infCte/infCTeNorm/infServVinc/infCTeMultimodal"},
            {"467", "467", "infCte/infCteComp"},
            {"1414", "1414", "infCte/infCteComp"},
            {"471", "476", "infCte/infRespTec"},
        },
        {
            {"CTe", "infCte"},
            {"InfNF", "infCte/infCTeNorm/infDoc/infNF"},
            {"InfNFe", "infCte/infCTeNorm/infDoc/infNFe"},
            {"InfOutros", "infCte/infCTeNorm/infDoc/infOutros"},
            {"Comp", "infCte/vPrest/Comp"},
            {"infQ", "infCte/infCTeNorm/infCarga/infQ"},
            {"emiDocAnt", "infCte/infCTeNorm/docAnt/emiDocAnt"},
            {"idDocAntEle", "infCte/infCTeNorm/docAnt/emiDocAnt/idDocAnt/idDocAntEle"},
            {"infCTeMultimodal", "infCte/infCTeNorm/infServVinc/infCTeMultimodal"},
            {"infCTeComp", "infCte/infCteComp"},
            // The complement's components of the layouts before 4.00 (vPresComp/compComp).
            {"compComp", "infCte/infCteComp/vPresComp/compComp"},
            {"ObsCont", "infCte/compl/ObsCont"},
        },
        {{"infCte/infCTeNorm/infModal", "cteModalRodoviario_v4.00.xsd", "rodo"}},
    };
    return f;
}

const FamiliaTx2& FamiliaMDFe()
{
    static const FamiliaTx2 f{
        "MDFe",
        {
            {"2", "3", "infMDFe"},
            {"21", "22", "infMDFe/ide/infMunCarrega"},
            {"24", "24", "infMDFe/ide/infPercurso"},
            {"5", "20", "infMDFe/ide"},
            // tpProp_33 and tpProp_42, the vehicles' owners, share their IDs with the emitter's
            // complement and the modal's version.
            {"33", "33", "infMDFe/infModal/rodo/veicTracao/prop", "tpProp"},
            {"42", "42", "infMDFe/infModal/rodo/veicReboque/prop", "tpProp"},
            {"26", "40", "infMDFe/emit"},
            {"42", "42", "infMDFe/infModal"},
            {"46", "47", "infMDFe/infDoc/infMunDescarga"},
            {"49", "50", "infMDFe/infDoc/infMunDescarga/infCTe"},
            // The paper CT and NF of the layouts before 3.00, which 3.00 no longer has.
            {"52", "56", "infMDFe/infDoc/infMunDescarga/infCT"},
            {"58", "59", "infMDFe/infDoc/infMunDescarga/infNFe"},
            {"61", "67", "infMDFe/infDoc/infMunDescarga/infNF"},
            {"69", "75", "infMDFe/tot"},
            {"77", "77", "infMDFe/lacres"},
            {"79", "80", "infMDFe/infAdic"},
            {"153", "154", "infMDFe/seg/infResp"},
            {"156", "157", "infMDFe/seg/infSeg"},
            {"158", "159", "infMDFe/seg"},
            {"179", "184", "infMDFe/infRespTec"},
            {"191", "193", "infMDFe/infModal/rodo/infANTT/infPag/infBanc"},
            {"215", "215", "infMDFe/infModal/rodo/infANTT/infPag/infBanc"},
            {"194", "196", "infMDFe/infModal/rodo/infANTT/infPag/Comp"},
            {"197", "199", "infMDFe/infModal/rodo/infANTT/infPag/infPrazo"},
            {"185", "190", "infMDFe/infModal/rodo/infANTT/infPag"},
            {"214", "218", "infMDFe/infModal/rodo/infANTT/infPag"},
            {"204", "204", "infMDFe/prodPred/infLotacao/infLocalCarrega"},
            {"207", "207", "infMDFe/prodPred/infLotacao/infLocalDescarrega"},
            {"200", "203", "infMDFe/prodPred"},
            {"210", "211", "infMDFe/infModal/rodo/infANTT/infContratante"},
            {"219", "220", "infMDFe/infModal/rodo/infANTT/infContratante/infContrato"},
            // The road modal's own numbers.
            {"rodo_2", "rodo_2", "infMDFe/infModal/rodo/infANTT"},
            {"rodo_3", "rodo_3", "infMDFe/infModal/rodo/infANTT/infCIOT"},
            {"rodo_161", "rodo_161", "infMDFe/infModal/rodo/infANTT/infCIOT"},
            {"rodo_11", "rodo_11", "infMDFe/infModal/rodo/veicTracao/prop"},
            {"rodo_28", "rodo_32", "infMDFe/infModal/rodo/veicTracao/prop"},
            {"rodo_13", "rodo_14", "infMDFe/infModal/rodo/veicTracao/condutor"},
            {"rodo_5", "rodo_9", "infMDFe/infModal/rodo/veicTracao"},
            {"rodo_34", "rodo_36", "infMDFe/infModal/rodo/veicTracao"},
            {"rodo_22", "rodo_22", "infMDFe/infModal/rodo/veicReboque/prop"},
            {"rodo_37", "rodo_41", "infMDFe/infModal/rodo/veicReboque/prop"},
            {"rodo_16", "rodo_20", "infMDFe/infModal/rodo/veicReboque"},
            {"rodo_43", "rodo_44", "infMDFe/infModal/rodo/veicReboque"},
            {"rodo_25", "rodo_27", "infMDFe/infModal/rodo/infANTT/valePed/disp"},
            {"rodo_71", "rodo_71", "infMDFe/infModal/rodo/infANTT/valePed/disp"},
            {"rodo_212", "rodo_212", "infMDFe/infModal/rodo/infANTT/valePed/disp"},
            {"rodo_213", "rodo_213", "infMDFe/infModal/rodo/infANTT/valePed"},
            {"rodo_172", "rodo_173", "infMDFe/infModal/rodo/infANTT/infContratante"},
        },
        {
            {"enviMDFe", "infMDFe"},
            {"infMunCarrega", "infMDFe/ide/infMunCarrega"},
            {"infPercurso", "infMDFe/ide/infPercurso"},
            {"infMunDescarga", "infMDFe/infDoc/infMunDescarga"},
            {"infCTe", "infMDFe/infDoc/infMunDescarga/infCTe"},
            {"infCT", "infMDFe/infDoc/infMunDescarga/infCT"},
            {"infNFe", "infMDFe/infDoc/infMunDescarga/infNFe"},
            {"infNF", "infMDFe/infDoc/infMunDescarga/infNF"},
            {"lacres", "infMDFe/lacres"},
            {"Rodo", "infMDFe/infModal/rodo"},
            {"INFCIOT", "infMDFe/infModal/rodo/infANTT/infCIOT"},
            {"condutor", "infMDFe/infModal/rodo/veicTracao/condutor"},
            {"veicReboque", "infMDFe/infModal/rodo/veicReboque"},
            {"disp", "infMDFe/infModal/rodo/infANTT/valePed/disp"},
            {"INFCONTRATANTE", "infMDFe/infModal/rodo/infANTT/infContratante"},
            {"seg", "infMDFe/seg"},
            // An endorsement number is a field of its insurance: the block opens no element of its own.
            {"NAVER", "infMDFe/seg"},
            {"infPag", "infMDFe/infModal/rodo/infANTT/infPag"},
            {"Comp", "infMDFe/infModal/rodo/infANTT/infPag/Comp"},
            {"infPrazo", "infMDFe/infModal/rodo/infANTT/infPag/infPrazo"},
        },
        {{"infMDFe/infModal", "mdfeModalRodoviario_v3.00.xsd", "rodo"}},
    };
    return f;
}

} // namespace tulva::test
