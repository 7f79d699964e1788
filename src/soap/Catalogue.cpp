// The catalogue's text read into descriptors: namespaces, contracts, lists, enumerations, shapes
// and their instances, port types.
#include "soap/Catalogue.h"

#include "platform/Error.h"

#include <QHash>

#include <functional>
#include <map>

namespace tulva::soap {

using platform::Error;

namespace {

// Builds a graph of type descriptors from an indented text language, in two passes. Builder::le
// registers each declared type at once but keeps elements, list items, shape arguments and ports
// as raw names; Builder::resolveTudo then turns the names into pointers, so a declaration may name
// a type that comes later. Namespaces, "in" and shapes, in contrast, must come before their use.
// Both passes keep texto and linha current, because an error reports its place from them. The
// finished catalogue answers lookups by scanning its lists.
const QString kXs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

// One line of a text: its indentation and its words (a "#" that starts a word starts a comment).
struct Linha {
    int numero = 0;
    int recuo = 0;
    QStringList palavras;
};

// Splits a text into its meaningful lines. A tab counts as 4 columns of indentation and a space as
// 1, so a tab and two spaces give 6.
std::vector<Linha> Linhas(const char* texto)
{
    std::vector<Linha> linhas;
    const QStringList todas = QString::fromUtf8(texto).split(u'\n');
    for (int n = 0; n < todas.size(); ++n) {
        const QString& l = todas[n];
        Linha linha;
        // Numbered from 1 before blank lines are dropped, so messages match the line an editor
        // shows.
        linha.numero = n + 1;
        int i = 0;
        while (i < l.size() && (l[i] == u' ' || l[i] == u'\t')) linha.recuo += l[i++] == u'\t' ? 4 : 1;
        QString palavra;
        for (; i <= l.size(); ++i) {
            // The position one past the end reads as a space, so the last word of a line is stored
            // by the same branch as the others.
            const QChar c = i < l.size() ? l[i] : QChar(u' ');
            if (c.isSpace()) {
                if (!palavra.isEmpty()) linha.palavras << palavra;
                palavra.clear();
            } else if (c == u'#' && palavra.isEmpty()) {
                // Only a "#" at the start of a word ends the line: "a #b" gives one word, "a",
                // while "a#b" stays whole.
                break;
            } else {
                palavra += c;
            }
        }
        if (!palavra.isEmpty()) linha.palavras << palavra;
        // Blank and comment lines are dropped, so they never end an indented block, and a stored
        // line has at least one word. The parser relies on that when it reads the first word
        // without a test.
        if (!linha.palavras.isEmpty()) linhas.push_back(linha);
    }
    return linhas;
}

// A type as a declaration names it: a wire name, with the key of its namespace when given.
struct Nome {
    QString nome;
    QString chave; // empty: unqualified
};

// The type of an element, a parameter, a list's items or an instance's argument as written.
struct Expressao {
    bool listaDe = false;  // "list of X item Y"
    Nome tipo;             // X, or the named type
    QString item;          // "item Y"
    bool emLinha = false;  // "inline"
};

// An element or parameter as read, before its type name is resolved. It keeps its own line so that
// an error found in the second pass points at it and not at the declaration around it.
struct ElementoBruto {
    QString nome;
    Expressao tipo;
    Occurs ocorrencia = Occurs::Optional;
    bool nulavelSeReferencia = false; // "nillable?": nillable when the type can hold no value
    bool nulavel = false;             // a parameter's "nillable"
    int linha = 0;
};

// A template for contracts. Where an element names parametro as its type, each instance puts its
// own argument there; the raw elements are therefore kept and resolved again for each instance.
struct Forma {
    QString prefixo;
    QString parametro;
    std::vector<ElementoBruto> elementos;
};

struct OperacaoBruta {
    QString nome;
    bool temResultado = true; // "op <Name>" alone: the operation returns nothing
    Expressao resultado;
    QString elementoResultado; // "result <name>" of the operation
    std::vector<ElementoBruto> parametros;
    int linha = 0;
};

// The operations of a port wait here until the types are resolved. The namespace key is kept
// beside the URI already set in the port, because unqualified names are resolved by key.
struct PortaBruta {
    PortType* porta = nullptr;
    QString chave;
    QString padraoResultado;
    std::vector<OperacaoBruta> operacoes;
    QString texto;
    int linha = 0;
};

// What pass 1 leaves for pass 2 about a declared type.
struct Pendente {
    Type* tipo = nullptr;
    QString texto;
    int linha = 0;
    QString chave;                      // the namespace key it was declared in
    std::vector<ElementoBruto> elementos; // a contract's
    Nome itemLista;                       // a list's item type
    const Forma* forma = nullptr;         // an instance's shape
    Expressao argumento;                  // and its argument
};

// A type declared by "text" or "bytes" has the String or Bytes kind, so it counts as primitive
// here although it has a namespace of its own.
bool Primitivo(Kind k) { return k != Kind::Contract && k != Kind::List && k != Kind::Enumeration && k != Kind::Undeclared; }

// Whether a value of the kind may be absent, so that "nillable?" makes it nillable.
bool Referencia(Kind k)
{
    // An undeclared type counts as one that may be absent, since its real kind is not known.
    return k == Kind::String || k == Kind::Contract || k == Kind::List || k == Kind::AnyType || k == Kind::Bytes || k == Kind::Undeclared;
}

} // namespace

int Type::elementIndex(QStringView element) const
{
    for (int i = 0; i < int(elements.size()); ++i)
        if (elements[i].name == element) return i;
    return -1;
}

int Type::valueIndex(QStringView value) const
{
    for (int i = 0; i < values.size(); ++i)
        if (values[i] == value) return i;
    return -1;
}

// Compares bytes, so a caller holding raw UTF-8 needs no conversion. The sizes are compared first,
// which keeps memcmp within both buffers and lets the input go without a terminating zero.
int Type::valueIndex(const char* utf8, qsizetype size) const
{
    for (int i = 0; i < int(valuesUtf8.size()); ++i)
        if (valuesUtf8[i].size() == size && memcmp(valuesUtf8[i].constData(), utf8, size_t(size)) == 0) return i;
    return -1;
}

const Operation* PortType::operation(QStringView operationName) const
{
    // The pointer returned refers into the port's own list, so it lasts only while that list is
    // unchanged.
    for (const Operation& o : operations)
        if (o.name == operationName) return &o;
    return nullptr;
}

const QString& Catalogue::xmlSchemaNamespace() { return kXs; }

// The state of one construction. Its indexes hold pointers to descriptors owned by the catalogue,
// so those containers must not move their elements as more are added.
struct Catalogue::Builder {
    Catalogue& c;
    QHash<QString, Type*> porChave;            // ns + '\n' + name -> declared type
    // Lists the types that share a name across namespaces, which is how an unqualified name is
    // found to be unique or ambiguous.
    QHash<QString, std::vector<Type*>> porNome; // name -> declared types
    QHash<QString, Type*> primitivos;
    // Holds one placeholder for each qualified name that no declaration matches, so repeated
    // mentions share a descriptor.
    QHash<QString, Type*> semDeclaracao;
    std::map<QString, Forma> formas; // node-based: the instances keep pointers to them
    std::vector<Pendente> pendentes;
    std::vector<PortaBruta> portas;
    QHash<QString, QString> sufixos; // key -> suffix
    QString texto;                   // the text being read, for messages
    int linha = 0;

    explicit Builder(Catalogue& cat) : c(cat)
    {
        // The built-in types exist before any text is read, one descriptor each, so a list of
        // strings can later be found by comparing item pointers.
        const std::pair<const char*, Kind> basicos[] = {
            {"string", Kind::String},   {"int", Kind::Int},         {"long", Kind::Long},
            {"short", Kind::Short},     {"unsignedByte", Kind::UnsignedByte},
            {"boolean", Kind::Boolean}, {"double", Kind::Double},   {"decimal", Kind::Decimal},
            {"dateTime", Kind::DateTime}, {"anyType", Kind::AnyType}, {"base64Binary", Kind::Bytes},
        };
        for (const auto& [nome, tipo] : basicos) {
            Type& t = c.builtins_.emplace_back();
            t.kind = tipo;
            t.ns = kXs;
            t.nsUtf8 = Utf8(kXs);
            t.name = QString::fromLatin1(nome);
            t.nameUtf8 = nome;
            primitivos.insert(t.name, &t);
        }
    }

    [[noreturn]] void falha(const QString& porque) const { falha(texto, linha, porque); }
    [[noreturn]] static void falha(const QString& texto, int linha, const QString& porque)
    {
        throw Error(QStringLiteral("Catálogo SOAP, %1 linha %2: %3").arg(texto).arg(linha).arg(porque));
    }

    // Throws for an unknown key and so never returns an empty URI. Some directives call it only
    // for this check and discard the result.
    QString uri(const QString& chave) const
    {
        for (const auto& [k, u] : c.namespaces_)
            if (k == chave) return u;
        falha(QStringLiteral("namespace %1 não declarado").arg(chave));
    }

    // Words are split at white space, so neither part can contain a line break, and two different
    // pairs cannot produce the same key.
    static QString chaveDe(const QString& ns, const QString& nome) { return ns + u'\n' + nome; }

    Type& declara(const QString& chave, const QString& nome, Kind tipo, const QStringList& notas)
    {
        // Each text starts without a current namespace, so a type needs an "in" earlier in the
        // same text.
        if (chave.isEmpty()) falha(QStringLiteral("%1 declarado antes de um \"in\"").arg(nome));
        const QString ns = uri(chave);
        // The same name may be declared in several namespaces; only a repeat within one URI is
        // refused, even when it is reached through another key.
        if (porChave.contains(chaveDe(ns, nome)))
            falha(QStringLiteral("%1 (%2) declarado duas vezes, a outra em %3").arg(nome, chave, porChave.value(chaveDe(ns, nome))->where));
        Type& t = c.types_.emplace_back();
        t.kind = tipo;
        t.ns = ns;
        t.nsUtf8 = Utf8(ns);
        t.name = nome;
        t.nameUtf8 = Utf8(nome);
        t.notes = notas;
        // Taken from the current position, so a type must be declared while linha still holds the
        // line of its directive.
        t.where = QStringLiteral("%1:%2").arg(texto).arg(linha);
        porChave.insert(chaveDe(ns, nome), &t);
        porNome[nome].push_back(&t);
        return t;
    }

    Pendente pendente(Type& t, const QString& chave) const
    {
        Pendente pe;
        pe.tipo = &t;
        pe.texto = texto;
        pe.linha = linha;
        pe.chave = chave;
        return pe;
    }

    // "Name", "Name (Key)" from the words at i; i moves past them.
    Nome leNome(const QStringList& p, int& i) const
    {
        if (i >= p.size()) falha(QStringLiteral("falta um tipo"));
        Nome n{p[i++], {}};
        // The key must be a single word in parentheses directly after the name: "Cliente (K)"
        // gives the name "Cliente" and the key "K". Any other word is left for the caller to read.
        if (i < p.size() && p[i].startsWith(u'(') && p[i].endsWith(u')')) n.chave = p[i++].mid(1).chopped(1);
        return n;
    }

    Expressao leExpressao(const QStringList& p, int& i) const
    {
        Expressao e;
        // Both words are needed, so a type that happens to be called "list" can still be named on
        // its own.
        if (i + 1 < p.size() && p[i] == u"list" && p[i + 1] == u"of") {
            e.listaDe = true;
            i += 2;
        }
        e.tipo = leNome(p, i);
        // "list of X item Y inline" fills all the fields, while "X" alone fills only the type.
        // "inline" is recognised only after an item name.
        if (i < p.size() && p[i] == u"item") {
            if (i + 1 >= p.size()) falha(QStringLiteral("falta o nome dos itens depois de \"item\""));
            e.item = p[i + 1];
            i += 2;
            if (i < p.size() && p[i] == u"inline") {
                e.emLinha = true;
                ++i;
            }
        } else if (e.listaDe) {
            // Whether a plain name turns out to be a list is known only after resolution, so
            // elemento makes the matching check for that form.
            falha(QStringLiteral("uma lista precisa do nome de seus itens (\"item Nome\")"));
        }
        return e;
    }

    // Reads one indented line, either an element with its occurrence or a parameter. A parameter
    // states no occurrence; the default stays in place until resolveTudo replaces it.
    ElementoBruto leElemento(const QStringList& p, bool parametro) const
    {
        ElementoBruto e;
        e.linha = linha;
        int i = 0;
        e.nome = p[i++];
        e.tipo = leExpressao(p, i);
        if (parametro) {
            if (i < p.size() && p[i] == u"nillable") {
                e.nulavel = true;
                ++i;
            }
        } else {
            if (i >= p.size()) falha(QStringLiteral("falta a ocorrência de %1 (required, optional)").arg(e.nome));
            if (p[i] == u"required") e.ocorrencia = Occurs::Required;
            else if (p[i] == u"optional") e.ocorrencia = Occurs::Optional;
            else falha(QStringLiteral("ocorrência desconhecida: %1").arg(p[i]));
            ++i;
            // "nillable" can be combined with the occurrence now, but "nillable?" depends on the
            // kind of the type, so it is only noted here and settled in elemento.
            if (i < p.size() && p[i] == u"nillable") {
                e.ocorrencia = e.ocorrencia == Occurs::Required ? Occurs::RequiredNillable : Occurs::OptionalNillable;
                ++i;
            } else if (i < p.size() && p[i] == u"nillable?") {
                e.nulavelSeReferencia = true;
                ++i;
            }
        }
        // Leftover words are an error, so a misspelt "nillable" is reported and not silently
        // ignored.
        if (i < p.size()) falha(QStringLiteral("palavra a mais: %1").arg(p[i]));
        return e;
    }

    // First pass over one text: each directive takes its own line and the indented lines below it
    // as one unit. Namespaces, suffixes and shapes stay known for the texts read after it.
    void le(const Text& t)
    {
        texto = QString::fromUtf8(t.name);
        const std::vector<Linha> linhas = Linhas(t.text);
        QString chave; // "in"
        for (size_t n = 0; n < linhas.size();) {
            const Linha& l = linhas[n];
            linha = l.numero;
            const QStringList& p = l.palavras;
            // Only the first line of a text can fail here, because later indented lines are
            // consumed with the directive above them.
            if (l.recuo > 0) falha(QStringLiteral("linha recuada fora de um bloco"));
            // The block of indented lines that follows.
            size_t fim = n + 1;
            while (fim < linhas.size() && linhas[fim].recuo > 0) ++fim;
            // Moves linha along with the block so an error names the inner line, then puts it
            // back; checks and positions taken after the block refer to the directive again.
            auto bloco = [&](const std::function<void(const Linha&)>& cada) {
                for (size_t k = n + 1; k < fim; ++k) {
                    linha = linhas[k].numero;
                    cada(linhas[k]);
                }
                linha = l.numero;
            };
            // For directives that take no indented lines: without this check such lines would be
            // skipped silently when n jumps to fim.
            auto semBloco = [&] {
                if (fim != n + 1) {
                    linha = linhas[n + 1].numero;
                    falha(QStringLiteral("linha recuada sob %1, que não tem bloco").arg(p[0]));
                }
            };
            const QString& d = p[0];
            if (d == u"namespace") {
                if (p.size() != 3) falha(QStringLiteral("namespace <chave> <URI>"));
                for (const auto& [k, u] : c.namespaces_)
                    if (k == p[1]) falha(QStringLiteral("namespace %1 declarado duas vezes").arg(p[1]));
                c.namespaces_.emplace_back(p[1], p[2]);
                semBloco();
            } else if (d == u"suffix") {
                if (p.size() != 3) falha(QStringLiteral("suffix <chave> <sufixo>"));
                uri(p[1]);
                sufixos.insert(p[1], p[2]);
                semBloco();
            } else if (d == u"in") {
                if (p.size() != 2) falha(QStringLiteral("in <chave>"));
                uri(p[1]);
                chave = p[1];
                semBloco();
            } else if (d == u"contract") {
                if (p.size() < 2) falha(QStringLiteral("contract <nome>"));
                // Words after the name become the type's notes. The type is registered before its
                // elements are read, so elements can refer to it or to types declared later.
                Pendente pe = pendente(declara(chave, p[1], Kind::Contract, p.mid(2)), chave);
                bloco([&](const Linha& e) { pe.elementos.push_back(leElemento(e.palavras, false)); });
                pendentes.push_back(std::move(pe));
            } else if (d == u"enum") {
                if (p.size() < 2) falha(QStringLiteral("enum <nome>"));
                Type& t = declara(chave, p[1], Kind::Enumeration, p.mid(2));
                bloco([&](const Linha& e) {
                    for (const QString& v : e.palavras) {
                        if (t.values.contains(v)) falha(QStringLiteral("valor %1 repetido em %2").arg(v, t.name));
                        // The two lists grow together, so an index found in one holds for the
                        // other whichever valueIndex was used. One line may carry several values.
                        t.values << v;
                        t.valuesUtf8.push_back(Utf8(v));
                    }
                });
                if (t.values.isEmpty()) falha(QStringLiteral("a enumeração %1 não tem valores").arg(t.name));
            } else if (d == u"list") {
                int i = 2;
                if (p.size() < 3) falha(QStringLiteral("list <nome> <tipo dos itens>"));
                // The item type is read before the declaration because it moves i to where the
                // notes begin. It is kept as a name, since the type may not be declared yet.
                const Nome item = leNome(p, i);
                Pendente pe = pendente(declara(chave, p[1], Kind::List, p.mid(i)), chave);
                pe.itemLista = item;
                semBloco();
                pendentes.push_back(std::move(pe));
            } else if (d == u"text" || d == u"bytes") {
                if (p.size() < 2) falha(QStringLiteral("%1 <nome>").arg(d));
                declara(chave, p[1], d == u"text" ? Kind::String : Kind::Bytes, p.mid(2));
                semBloco();
            } else if (d == u"shape") {
                if (p.size() != 3) falha(QStringLiteral("shape <prefixo> <parâmetro>"));
                if (formas.count(p[1])) falha(QStringLiteral("forma %1 declarada duas vezes").arg(p[1]));
                Forma f;
                f.prefixo = p[1];
                f.parametro = p[2];
                bloco([&](const Linha& e) { f.elementos.push_back(leElemento(e.palavras, false)); });
                // The prefix is copied so that the map's key does not refer to f while f is moved
                // into the map.
                const QString prefixo = f.prefixo;
                formas.emplace(prefixo, std::move(f));
            } else if (formas.count(d)) {
                if (p.size() < 3) falha(QStringLiteral("%1 <nome> <argumento>").arg(d));
                int i = 2;
                // This branch runs when the directive is the prefix of a known shape, so a shape
                // must be declared before its instances. The name written must also match the one
                // resolveTudo computes.
                const Expressao argumento = leExpressao(p, i);
                Pendente pe = pendente(declara(chave, p[1], Kind::Contract, p.mid(i)), chave);
                pe.forma = &formas.at(d);
                pe.argumento = argumento;
                pe.tipo->shape = d;
                semBloco();
                pendentes.push_back(std::move(pe));
            } else if (d == u"port") {
                if (p.size() < 2 || p.size() > 3) falha(QStringLiteral("port <nome> [<identificador>]"));
                for (const PortType& o : c.ports_)
                    if (o.name == p[1]) falha(QStringLiteral("porta %1 declarada duas vezes").arg(p[1]));
                PortType& porta = c.ports_.emplace_back();
                porta.name = p[1];
                // "-" stands for no identifier, the same as leaving the word out.
                porta.identifier = p.size() == 3 && p[2] != u"-" ? p[2] : QString();
                porta.where = QStringLiteral("%1:%2").arg(texto).arg(linha);
                PortaBruta pb;
                pb.porta = &porta;
                pb.texto = texto;
                pb.linha = linha;
                // The indentation of the operation being read, or -1 when none is. Deeper lines
                // are its parameters: with an operation at 4, a line at 8 is a parameter and the
                // next line at 4 is a port item again.
                int recuoOperacao = -1;
                bloco([&](const Linha& e) {
                    const QStringList& q = e.palavras;
                    if (recuoOperacao >= 0 && e.recuo > recuoOperacao) {
                        // The list cannot be empty here, because recuoOperacao becomes
                        // non-negative only after an operation is added.
                        pb.operacoes.back().parametros.push_back(leElemento(q, true));
                        return;
                    }
                    recuoOperacao = -1;
                    const QString valor = q.size() == 2 ? q[1] : QString();
                    if (q[0] == u"op") {
                        // op <Name> -> <type> [result <element>], or op <Name> for one that returns nothing
                        if (q.size() == 1 || (q.size() > 2 && (q.size() < 4 || q[2] != u"->")))
                            falha(QStringLiteral("op <nome> -> <tipo do resultado>"));
                        OperacaoBruta o;
                        o.nome = q[1];
                        o.linha = linha;
                        // Two words mean no result; four or more, with "->" in third place, mean a
                        // result. Three words were refused above.
                        o.temResultado = q.size() > 2;
                        // The result type starts at the fourth word. For an operation without a
                        // result, 3 is already past its two words, so the tests below do nothing.
                        int i = 3;
                        if (o.temResultado) o.resultado = leExpressao(q, i);
                        if (i + 1 < q.size() && q[i] == u"result") {
                            o.elementoResultado = q[i + 1];
                            i += 2;
                        }
                        if (i < q.size()) falha(QStringLiteral("palavra a mais: %1").arg(q[i]));
                        for (const OperacaoBruta& outra : pb.operacoes)
                            if (outra.nome == o.nome) falha(QStringLiteral("operação %1 declarada duas vezes").arg(o.nome));
                        pb.operacoes.push_back(std::move(o));
                        recuoOperacao = e.recuo;
                    } else if (q.size() != 2) {
                        // The remaining port items are exactly a name and a value, so valor is
                        // filled in the branches below.
                        falha(QStringLiteral("%1 pede um valor").arg(q[0]));
                    } else if (q[0] == u"namespace") {
                        pb.chave = valor;
                        porta.ns = uri(valor);
                    } else if (q[0] == u"action") {
                        porta.actionPattern = valor == u"-" ? QString() : valor;
                    } else if (q[0] == u"style") {
                        if (valor != u"document") falha(QStringLiteral("só o estilo document é lido e escrito"));
                        porta.style = valor;
                    } else if (q[0] == u"encoding") {
                        porta.encoding = valor;
                    } else if (q[0] == u"result") {
                        pb.padraoResultado = valor;
                    } else {
                        falha(QStringLiteral("%1 não é um item de porta").arg(q[0]));
                    }
                });
                // Namespace and style are mandatory, and may stand anywhere in the block; that is
                // why they are checked only after it has been read.
                if (pb.chave.isEmpty()) falha(QStringLiteral("a porta %1 não diz seu namespace").arg(porta.name));
                if (porta.style.isEmpty()) falha(QStringLiteral("a porta %1 não diz seu estilo").arg(porta.name));
                portas.push_back(std::move(pb));
            } else {
                falha(QStringLiteral("diretiva desconhecida: %1").arg(d));
            }
            n = fim;
        }
    }

    // The type a name stands for, from a declaration in the namespace of key.
    const Type* resolve(const Nome& n, const QString& chave)
    {
        if (n.chave.isEmpty()) {
            // Built-in names win over declared ones, so a declared type named "string" can be
            // reached only with its namespace key.
            if (Type* p = primitivos.value(n.nome)) return p;
            // The namespace of the declaration comes next, so a local type hides types of the same
            // name elsewhere. Only then is the whole catalogue searched, and there the name must
            // be unique.
            if (!chave.isEmpty())
                if (Type* t = porChave.value(chaveDe(uri(chave), n.nome))) return t;
            const std::vector<Type*> com = porNome.value(n.nome);
            if (com.size() == 1) return com.front();
            // An unqualified name that is not found is an error, while a qualified one becomes an
            // undeclared placeholder in resolveEm: with its namespace it can still be identified.
            if (com.empty()) falha(QStringLiteral("%1 não está declarado (um tipo que vem depois leva seu namespace)").arg(n.nome));
            falha(QStringLiteral("%1 existe em mais de um namespace: diga qual").arg(n.nome));
        }
        return resolveEm(uri(n.chave), n.nome);
    }

    const Type* resolveEm(const QString& ns, const QString& nome)
    {
        if (Type* t = porChave.value(chaveDe(ns, nome))) return t;
        // The reference stays valid because nothing else is inserted into the hash before the
        // pointer is stored. Later mentions find the same placeholder, whose place is that of the
        // first mention.
        Type*& falta = semDeclaracao[chaveDe(ns, nome)];
        if (!falta) {
            falta = &c.undeclared_.emplace_back();
            falta->kind = Kind::Undeclared;
            falta->ns = ns;
            falta->nsUtf8 = Utf8(ns);
            falta->name = nome;
            falta->nameUtf8 = Utf8(nome);
            falta->where = QStringLiteral("%1:%2").arg(texto).arg(linha);
        }
        return falta;
    }

    // The list type of items of the type: "ArrayOf" + the item's name in the item's namespace;
    // for a built-in item the one list type of the catalogue whose items are of that type.
    const Type* listaDe(const Type* item)
    {
        // For a contract Cliente this looks up ArrayOfCliente in Cliente's own namespace. If no
        // such list is declared, the result is an undeclared placeholder and not an error.
        if (item->kind == Kind::Undeclared || !Primitivo(item->kind)) return resolveEm(item->ns, QStringLiteral("ArrayOf") + item->name);
        const Type* achado = nullptr;
        for (const Type& t : c.types_)
            if (t.kind == Kind::List && t.item == item) {
                if (achado) falha(QStringLiteral("há mais de uma lista de %1: declare os itens por uma lista nomeada").arg(item->name));
                achado = &t;
            }
        if (!achado) falha(QStringLiteral("nenhuma lista de %1 declarada").arg(item->name));
        return achado;
    }

    // The argument of a shape's instance, resolved once and used for each of the shape's elements.
    // The item name matters only when the type is a list.
    struct Argumento {
        const Type* tipo = nullptr; // the argument's type (a list type for "list of")
        QString item;               // a list argument's item name
        QString parametro;
    };

    // An element's descriptor from its expression, T standing for an instance's argument.
    Element elemento(const ElementoBruto& b, const QString& chave, const Argumento* arg)
    {
        // Only the line is set here; the caller must already have set the text.
        linha = b.linha;
        Element e;
        e.name = b.nome;
        e.nameUtf8 = Utf8(b.nome);
        e.occurs = b.ocorrencia;
        // The parameter is recognised only without a namespace key, so a real type of the same
        // name can still be named by adding its key.
        const bool ehParametro = arg && b.tipo.tipo.chave.isEmpty() && b.tipo.tipo.nome == arg->parametro;
        const Type* tipo = ehParametro ? arg->tipo : resolve(b.tipo.tipo, chave);
        if (b.tipo.listaDe) {
            if (ehParametro && arg->tipo->kind == Kind::List) falha(QStringLiteral("lista de listas não é lida nem escrita"));
            e.type = listaDe(tipo);
            // The parameter may also stand for the item name: with argument Cliente, "list of T
            // item T" gives items named Cliente. Any other item name is used as written.
            e.item = ehParametro && b.tipo.item == arg->parametro ? tipo->name : b.tipo.item;
            e.inlineItems = b.tipo.emLinha;
        } else if (ehParametro && arg->tipo->kind == Kind::List) {
            e.type = tipo;
            // When the argument is itself a list, its item name comes from the instance, not from
            // the shape.
            e.item = arg->item;
        } else {
            e.type = tipo;
            e.item = b.tipo.item;
            e.inlineItems = b.tipo.emLinha;
            // A list needs an item name and a non-list must not have one. An undeclared type
            // passes both checks, because it is not known whether it is a list.
            if (tipo->kind == Kind::List && e.item.isEmpty()) falha(QStringLiteral("%1 é uma lista: dê o nome de seus itens").arg(b.nome));
            if (tipo->kind != Kind::List && tipo->kind != Kind::Undeclared && !e.item.isEmpty())
                falha(QStringLiteral("%1 não é uma lista e não tem itens").arg(b.nome));
        }
        e.itemUtf8 = Utf8(e.item);
        // Runs after the type is set because the answer depends on it: an optional string becomes
        // OptionalNillable, while an optional int stays Optional.
        if (b.nulavelSeReferencia && Referencia(e.type->kind)) e.occurs = isOptional(e.occurs) ? Occurs::OptionalNillable : Occurs::RequiredNillable;
        return e;
    }

    QString chaveDoNamespace(const QString& ns) const
    {
        // If two keys share a URI, the first declared is returned, and the suffix is looked up
        // under that one. A URI without a key gives an empty key.
        for (const auto& [k, u] : c.namespaces_)
            if (u == ns) return k;
        return {};
    }

    void resolveTudo()
    {
        // List types first: an element's "list of" finds them by their items.
        for (Pendente& pe : pendentes) {
            texto = pe.texto;
            linha = pe.linha;
            if (pe.tipo->kind == Kind::List && !pe.forma) {
                // The item must be resolved before any element is, since listaDe compares these
                // pointers. Shape instances are contracts and wait for the next loop.
                pe.tipo->item = resolve(pe.itemLista, pe.chave);
                if (pe.tipo->item->kind == Kind::List) falha(QStringLiteral("lista de listas não é lida nem escrita"));
            }
        }
        for (Pendente& pe : pendentes) {
            texto = pe.texto;
            linha = pe.linha;
            if (pe.forma) {
                Argumento arg;
                arg.parametro = pe.forma->parametro;
                arg.item = pe.argumento.item;
                const Type* tipo = resolve(pe.argumento.tipo, pe.chave);
                // For "list of X" the argument is the list type itself, so the list's name enters
                // the instance's name below.
                arg.tipo = pe.argumento.listaDe ? listaDe(tipo) : tipo;
                if (!pe.argumento.listaDe && tipo->kind == Kind::List && arg.item.isEmpty())
                    falha(QStringLiteral("o argumento %1 é uma lista: dê o nome de seus itens").arg(tipo->name));
                // The instance's wire name: the shape's prefix, the argument's wire name and the
                // suffix of the argument's namespace (none for the XML Schema's types).
                QString esperado = pe.forma->prefixo + arg.tipo->name;
                if (arg.tipo->ns != kXs) {
                    const QString k = chaveDoNamespace(arg.tipo->ns);
                    if (!sufixos.contains(k)) falha(QStringLiteral("o namespace %1 não tem sufixo declarado").arg(arg.tipo->ns));
                    esperado += sufixos.value(k);
                }
                // With prefix Page, argument Item and suffix Core the instance must be called
                // PageItemCore. Checking it here catches a wrong argument or a mistyped name.
                if (esperado != pe.tipo->name)
                    falha(QStringLiteral("a instância %1 de %2 com %3 se chama %4").arg(pe.tipo->name, pe.forma->prefixo, arg.tipo->name, esperado));
                pe.tipo->argument = arg.tipo;
                // The raw elements are resolved anew for this instance, with unqualified names
                // looked up in the instance's namespace and not where the shape was written.
                for (const ElementoBruto& b : pe.forma->elementos) pe.tipo->elements.push_back(elemento(b, pe.chave, &arg));
            } else if (pe.tipo->kind == Kind::Contract) {
                for (const ElementoBruto& b : pe.elementos) {
                    // Checked before the element is added, so the search sees only the earlier
                    // ones; linha moves to the repeated element for the message.
                    if (pe.tipo->elementIndex(b.nome) >= 0) {
                        linha = b.linha;
                        falha(QStringLiteral("elemento %1 repetido em %2").arg(b.nome, pe.tipo->name));
                    }
                    pe.tipo->elements.push_back(elemento(b, pe.chave, nullptr));
                }
            }
        }
        for (PortaBruta& pb : portas) {
            texto = pb.texto;
            PortType& porta = *pb.porta;
            for (const OperacaoBruta& o : pb.operacoes) {
                linha = o.linha;
                Operation op;
                op.name = o.nome;
                op.returnsResult = o.temResultado;
                // A pattern "x/%operationName%" gives "x/Get" for operation Get. The pattern is
                // copied first because replace changes the string in place, and the next operation
                // needs it intact.
                op.action = porta.actionPattern.isEmpty() ? QString() : QString(porta.actionPattern).replace(QStringLiteral("%operationName%"), o.nome);
                // The operation's own result name goes before the port's pattern. With neither, or
                // without a result, the name is empty and the response gets no element.
                op.resultElement = !o.temResultado                    ? QString()
                                   : !o.elementoResultado.isEmpty()    ? o.elementoResultado
                                   : pb.padraoResultado.isEmpty()      ? QString()
                                                                       : QString(pb.padraoResultado).replace(QStringLiteral("%operationName%"), o.nome);
                // Each operation gets two wrapper contracts, kept apart from the declared types so
                // that lookups by name do not return them. This reference is still used after the
                // response is added, so adding must not move it.
                Type& pedido = c.wrappers_.emplace_back();
                pedido.kind = Kind::Contract;
                pedido.ns = porta.ns;
                pedido.nsUtf8 = Utf8(porta.ns);
                pedido.name = o.nome;
                pedido.nameUtf8 = Utf8(o.nome);
                pedido.where = QStringLiteral("%1:%2").arg(texto).arg(linha);
                for (const ElementoBruto& b : o.parametros) {
                    if (pedido.elementIndex(b.nome) >= 0) {
                        linha = b.linha;
                        falha(QStringLiteral("parâmetro %1 repetido em %2").arg(b.nome, o.nome));
                    }
                    Element e = elemento(b, pb.chave, nullptr);
                    // Texts, contracts and lists are registered nillable; dateTime, boolean and
                    // decimal when the port's table says so; the other kinds never (a StreamBody
                    // upload is bytes, always written).
                    const bool porRegra = Referencia(e.type->kind) && e.type->kind != Kind::Bytes;
                    const bool nulavel = b.nulavel || porRegra;
                    // An explicit "nillable" is refused for kinds such as int that can never be
                    // nillable, and accepted as redundant for those that already are by rule.
                    if (b.nulavel && e.type->kind != Kind::DateTime && e.type->kind != Kind::Boolean && e.type->kind != Kind::Decimal && !porRegra)
                        falha(QStringLiteral("o parâmetro %1 não pode ser nillable").arg(b.nome));
                    // A parameter is never optional: it is required, and at most its value may be
                    // nil. This replaces the occurrence elemento set.
                    e.occurs = nulavel ? Occurs::RequiredNillable : Occurs::Required;
                    pedido.elements.push_back(std::move(e));
                }
                Type& resposta = c.wrappers_.emplace_back();
                resposta.kind = Kind::Contract;
                resposta.ns = porta.ns;
                resposta.nsUtf8 = Utf8(porta.ns);
                resposta.name = o.nome + QStringLiteral("Response");
                resposta.nameUtf8 = Utf8(resposta.name);
                resposta.where = pedido.where;
                if (!op.resultElement.isEmpty()) {
                    // The result goes through elemento like any other element, so the rules on
                    // lists and item names apply to it too.
                    ElementoBruto r;
                    r.nome = op.resultElement;
                    r.tipo = o.resultado;
                    r.ocorrencia = Occurs::OptionalNillable;
                    r.linha = o.linha;
                    resposta.elements.push_back(elemento(r, pb.chave, nullptr));
                } else if (o.temResultado) {
                    // The result has no element to hold it, so the call is made for its check: an
                    // unknown unqualified name throws.
                    resolve(o.resultado.tipo, pb.chave); // still a type the catalogue knows
                }
                op.request = &pedido;
                op.response = &resposta;
                porta.operations.push_back(std::move(op));
            }
        }
    }
};

// All texts are read before anything is resolved, so a type may be named in one text and declared
// in a later one. An error in either pass leaves the constructor by exception, so no half-built
// catalogue exists.
Catalogue::Catalogue(const std::vector<Text>& texts)
{
    Builder b(*this);
    // The order of the texts still matters for namespaces, suffixes and shapes, which must be read
    // before the directives that use them.
    for (const Text& t : texts) b.le(t);
    b.resolveTudo();
}

Catalogue::~Catalogue() = default;

const Type* Catalogue::type(QStringView ns, QStringView name) const
{
    // Searches only declared types: built-in types, operation wrappers and undeclared placeholders
    // are not found here.
    for (const Type& t : types_)
        if (t.name == name && t.ns == ns) return &t;
    return nullptr;
}

const Type* Catalogue::typeIn(QStringView key, QStringView name) const
{
    const QString ns = namespaceOf(key);
    // An unknown key gives no type, and is not searched for as an empty namespace.
    return ns.isEmpty() ? nullptr : type(ns, name);
}

// The lookup for finished catalogues: it answers an unknown key with an empty string, where the
// builder's uri throws.
QString Catalogue::namespaceOf(QStringView key) const
{
    for (const auto& [k, u] : namespaces_)
        if (k == key) return u;
    return {};
}

const PortType* Catalogue::port(QStringView name) const
{
    for (const PortType& p : ports_)
        if (p.name == name) return &p;
    return nullptr;
}

// Returns pointers in order of declaration. The descriptors remain the catalogue's, so the
// pointers must not outlive it.
std::vector<const Type*> Catalogue::types() const
{
    std::vector<const Type*> r;
    for (const Type& t : types_) r.push_back(&t);
    return r;
}

std::vector<const PortType*> Catalogue::ports() const
{
    std::vector<const PortType*> r;
    for (const PortType& p : ports_) r.push_back(&p);
    return r;
}

// Names that were used with a namespace but never declared. They do not stop the catalogue from
// being built, so a caller who wants a complete one must check that this list is empty.
QStringList Catalogue::undeclared() const
{
    QStringList r;
    for (const Type& t : undeclared_) r << QStringLiteral("%1 (%2), named at %3").arg(t.name, t.ns, t.where);
    return r;
}

} // namespace tulva::soap
