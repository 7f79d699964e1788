/*
 * Builds fixed-width text records from the current row of a query and writes them to a remittance
 * file. A layout is a run of adjoining fields; for each one monta reads the value from a
 * LinhaRegistro, applies its Trato and fills it to the field's width by its Forma, refusing what
 * does not fit. ArquivoRemessaTexto numbers the records, checks their width and writes them to a
 * temporary file. conclui must come last: it puts the file in place, and without it the destructor
 * deletes the temporary, so a refusal halfway leaves nothing at the requested path.
 */
#include "collection_files/RegistroRemessa.h"

#include "frame/Texto.h"
#include "platform/Ansi.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

namespace tulva::cob {

// The row holds a reference to dados, not a copy of its values: dados must outlive it, and a
// column read later comes from whatever record the dataset stands on by then. Only titulo is taken
// at once.
LinhaRegistro LinhaRegistro::DoDataset(const platform::Dataset& dados, int numero, int linhaDados)
{
    LinhaRegistro linha;
    linha.coluna = [&dados](const QString& nome) {
        const platform::Field& campo = dados.field(nome);
        return campo.isNull() ? QString() : campo.asString();
    };
    linha.numero = numero;
    linha.linhaDados = linhaDados;
    // Row number 0 marks a header or trailer, which belongs to no title, so refusals there name
    // none. A query without NUMERO_TITULO is accepted too.
    if (linhaDados > 0)
        if (const platform::Field* titulo = dados.findField(QStringLiteral("NUMERO_TITULO")); titulo && !titulo->isNull())
            linha.titulo = titulo->asString().trimmed();
    return linha;
}

// Gives the same rows as DoDataset but looks each column name up once. It keeps pointers to the
// dataset's fields, so those fields must stay in place as long as the reader is used.
LeitorLinhas::LeitorLinhas(const platform::Dataset& dados)
    : dados_(dados), titulo_(dados.findField(QStringLiteral("NUMERO_TITULO")))
{
}

QString LeitorLinhas::coluna(const QString& nome) const
{
    // The field's address is remembered, not its value; moving the dataset to another record
    // therefore needs no clearing here.
    auto achado = campos_.constFind(nome);
    if (achado == campos_.cend()) achado = campos_.insert(nome, &dados_.field(nome));
    const platform::Field& campo = **achado;
    return campo.isNull() ? QString() : campo.asString();
}

LinhaRegistro LeitorLinhas::linha(int numero, int linhaDados) const
{
    LinhaRegistro linha;
    // Captures this: the reader must outlive the rows it hands out and must not be moved
    // meanwhile.
    linha.coluna = [this](const QString& nome) { return coluna(nome); };
    linha.numero = numero;
    linha.linhaDados = linhaDados;
    if (linhaDados > 0 && titulo_ && !titulo_->isNull()) linha.titulo = titulo_->asString().trimmed();
    return linha;
}

// Joins two treatments: a non-zero count in b replaces that of a, and a flag set on either side
// stays set. Primeiros(8) | Ultimos(3) keeps both cuts, and AplicaTrato turns "1234567890" into
// "12345678" and then "678".
Trato operator|(Trato a, const Trato& b)
{
    if (b.primeiros) a.primeiros = b.primeiros;
    if (b.ultimos) a.ultimos = b.ultimos;
    a.soDigitos = a.soDigitos || b.soDigitos;
    a.semAcentos = a.semAcentos || b.semAcentos;
    a.maiusculas = a.maiusculas || b.maiusculas;
    return a;
}

Trato Primeiros(int n) { return Trato{n, 0, false, false, false}; }
Trato Ultimos(int n) { return Trato{0, n, false, false, false}; }

Valor Col(const QString& coluna, Trato trato)
{
    return {[coluna](const LinhaRegistro& l) { return l.coluna ? l.coluna(coluna) : QString(); }, trato};
}
Valor Fixo(const QString& texto) { return {[texto](const LinhaRegistro&) { return texto; }, {}}; }
Valor Vazio() { return {[](const LinhaRegistro&) { return QString(); }, {}}; }
Valor Sequencia() { return {[](const LinhaRegistro& l) { return QString::number(l.numero); }, {}}; }
Valor Calc(std::function<QString(const LinhaRegistro&)> calcula, Trato trato) { return {std::move(calcula), trato}; }

// The chosen branch's own treatment is applied in here, because the Valor returned carries an
// empty one and monta would see nothing of the branch's. The condition is evaluated again for
// every record.
Valor Se(std::function<bool(const LinhaRegistro&)> condicao, Valor sim, Valor nao)
{
    return {[condicao = std::move(condicao), sim = std::move(sim), nao = std::move(nao)](const LinhaRegistro& l) {
                const Valor& v = condicao(l) ? sim : nao;
                return AplicaTrato(v.calcula ? v.calcula(l) : QString(), v.trato);
            },
            {}};
}

QString AplicaTrato(const QString& valor, const Trato& t)
{
    QString texto = valor;
    // The cuts come before the filters, so they count characters as the column delivered them,
    // punctuation included. A count of 0 means no cut.
    if (t.primeiros > 0) texto = texto.left(t.primeiros);
    if (t.ultimos > 0) texto = texto.right(t.ultimos);
    if (t.soDigitos) texto = frame::SoNumeros(texto);
    if (t.semAcentos) texto = frame::RemoveAcentos(texto);
    // Raises only a to z. It runs after semAcentos so that letters which lost their accent are
    // raised too; a letter still accented keeps its case.
    if (t.maiusculas)
        for (QChar& c : texto)
            if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return texto;
}

namespace {

// Blanks and control characters off both ends (as FormataCampo trims).
QString apara(const QString& texto)
{
    // Text made only of blanks ends with both indexes equal and comes back empty. A non-breaking
    // space (160) is above the limit and stays.
    qsizetype i = 0, j = texto.size();
    while (i < j && texto[i].unicode() <= 32) ++i;
    while (j > i && texto[j - 1].unicode() <= 32) --j;
    return texto.mid(i, j - i);
}

} // namespace

namespace {

// PreencheCampo with the field's description made only for a refusal: a record fills dozens of
// fields, and the description (positions, record, row, title) is text work no filled field needs.
template <typename Descricao>
QString preenche(const QString& valor, Forma forma, int largura, const Descricao& descricao)
{
    QString v = valor;
    // Zeros and Igual take the value untrimmed, so there a stray blank counts towards the width
    // and can cause a refusal.
    if (forma == Forma::ZerosAparado || forma == Forma::BrancosCortado || forma == Forma::BrancosAparado) v = apara(v);
    const bool zeros = forma == Forma::Zeros || forma == Forma::ZerosAparado;
    // The database formats amounts with a fixed picture and writes "#" in every place when the
    // amount is larger: a number that did not fit, never a value to send.
    if (zeros && v.contains(u'#'))
        throw RemessaRecusada(QStringLiteral("O valor não cabe em %1 posições no campo %2 (a consulta o entregou como \"%3\").")
                                  .arg(largura).arg(descricao(), v));
    // Only BrancosCortado may lose characters, and it loses them on the right. Any other form
    // refuses, since a shortened number or code would be a different one.
    if (v.size() > largura) {
        if (forma == Forma::BrancosCortado) return v.left(largura);
        if (zeros)
            throw RemessaRecusada(QStringLiteral("O valor \"%1\" não cabe em %2 posições no campo %3.")
                                      .arg(v).arg(largura).arg(descricao()));
        throw RemessaRecusada(QStringLiteral("O texto \"%1\" passa de %2 posições no campo %3.")
                                  .arg(v).arg(largura).arg(descricao()));
    }
    if (v.size() < largura) {
        if (forma == Forma::Igual)
            throw RemessaRecusada(QStringLiteral("O valor \"%1\" não tem as %2 posições do campo %3.")
                                      .arg(v).arg(largura).arg(descricao()));
        // Numbers grow on the left and text on the right: in six positions "1234" becomes "001234"
        // and "AB" becomes "AB" with four blanks. An empty value thus gives all zeros or all
        // blanks.
        return zeros ? QString(largura - v.size(), u'0') + v : v + QString(largura - v.size(), u' ');
    }
    return v;
}

} // namespace

QString PreencheCampo(const QString& valor, Forma forma, int largura, const QString& descricao)
{
    return preenche(valor, forma, largura, [&descricao] { return descricao; });
}

LayoutRegistro::LayoutRegistro(QString nome, std::initializer_list<Campo> campos)
    : LayoutRegistro(std::move(nome), std::vector<Campo>(campos))
{
}

// Fields must start at 1 and follow each other without gap or overlap, both ends inclusive. After
// 1-1 and 2-9 the next has to start at 10; one starting at 11 throws. This is a mistake in a
// table, not in the data, hence logic_error rather than RemessaRecusada.
LayoutRegistro::LayoutRegistro(QString nome, std::vector<Campo> campos) : nome_(std::move(nome)), campos_(std::move(campos))
{
    int esperado = 1;
    for (const Campo& c : campos_) {
        if (c.inicio != esperado || c.fim < c.inicio)
            throw std::logic_error(QStringLiteral("Registro %1: campo %2-%3 fora de sequência (esperada a posição %4)")
                                       .arg(nome_).arg(c.inicio).arg(c.fim).arg(esperado).toStdString());
        esperado = c.fim + 1;
    }
    largura_ = esperado - 1;
}

// Extends a copy of base. The added fields go through the same sequence check, so the first of
// them must start right after base's last position.
LayoutRegistro::LayoutRegistro(QString nome, const LayoutRegistro& base, std::initializer_list<Campo> mais)
    : LayoutRegistro(std::move(nome), [&] {
          std::vector<Campo> campos = base.campos_;
          campos.insert(campos.end(), mais);
          return campos;
      }())
{
}

// Returns a copy in which each new field takes the place of one or more whole fields. With 1-1,
// 2-5 and 6-9, a new 2-9 replaces the last two, while 2-4 throws because no field ends at 4. A
// field cannot be split this way.
LayoutRegistro LayoutRegistro::trocando(std::initializer_list<Campo> novos) const
{
    std::vector<Campo> campos = campos_;
    for (const Campo& novo : novos) {
        const auto primeiro = std::find_if(campos.begin(), campos.end(), [&](const Campo& c) { return c.inicio == novo.inicio; });
        const auto ultimo = std::find_if(primeiro, campos.end(), [&](const Campo& c) { return c.fim == novo.fim; });
        if (primeiro == campos.end() || ultimo == campos.end())
            throw std::logic_error(QStringLiteral("Registro %1: o campo %2-%3 não coincide com os campos do registro")
                                       .arg(nome_).arg(novo.inicio).arg(novo.fim).toStdString());
        *primeiro = novo;
        // Removes the rest of the covered run; when the new field covers exactly one old field the
        // range is empty.
        campos.erase(primeiro + 1, ultimo + 1);
    }
    return LayoutRegistro(nome_, std::move(campos));
}

// Every filled field has exactly its own width, so the record comes out largura_ characters long
// or a refusal is thrown.
QString LayoutRegistro::monta(const LinhaRegistro& linha) const
{
    QString registro;
    registro.reserve(largura_);
    for (const Campo& c : campos_) {
        // Runs only when a field is refused. Positions are padded to three digits, so a field at
        // 63-70 is named as 063-070.
        const auto descricao = [&] {
            const QString posicoes = QStringLiteral("%1-%2").arg(c.inicio, 3, 10, QChar(u'0')).arg(c.fim, 3, 10, QChar(u'0'));
            QString texto = c.nome.isEmpty() ? posicoes : QStringLiteral("%1 (%2)").arg(c.nome, posicoes);
            texto += QStringLiteral(" do registro %1").arg(nome_);
            if (linha.linhaDados > 0) texto += QStringLiteral(", linha %1 da remessa").arg(linha.linhaDados);
            if (linha.linhaDados > 0 && !linha.titulo.isEmpty()) texto += QStringLiteral(" (título %1)").arg(linha.titulo);
            return texto;
        };
        // A field without a function counts as empty text, which its form then fills or refuses.
        const QString bruto = c.valor.calcula ? c.valor.calcula(linha) : QString();
        registro += preenche(AplicaTrato(bruto, c.valor.trato), c.forma, c.fim - c.inicio + 1, descricao);
    }
    return registro;
}

ArquivoRemessaTexto::ArquivoRemessaTexto(const QString& caminho, int largura) : ArquivoRemessaTexto(caminho, {largura}) {}

// Opens the temporary file at once, so a missing directory or a lack of permission shows before
// any record is built.
ArquivoRemessaTexto::ArquivoRemessaTexto(const QString& caminho, std::initializer_list<int> larguras)
    : caminho_(caminho), larguras_(larguras)
{
    const QFileInfo alvo(caminho);
    if (caminho.trimmed().isEmpty() || !alvo.dir().exists())
        throw platform::Error(QStringLiteral("Diretório do arquivo de remessa inexistente: %1").arg(alvo.absolutePath()));
    // Placed in the target's own directory so that the final rename stays within one file system.
    // The random part keeps two runs for the same target apart.
    const QString nomeTemporario = alvo.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(alvo.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0')));
    temporario_ = std::make_unique<QFile>(nomeTemporario);
    // NewOnly makes the open fail if the name exists, so no other file is overwritten.
    if (!temporario_->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw platform::Error(QStringLiteral("Não foi possível criar o arquivo de remessa %1: %2")
                                  .arg(caminho, temporario_->errorString()));
}

// Reached without conclui when a refusal or error unwinds the caller: the partial file goes, and
// an older file at the target path stays as it was.
ArquivoRemessaTexto::~ArquivoRemessaTexto()
{
    if (!concluido_ && temporario_) {
        temporario_->close();
        temporario_->remove();
    }
}

// A row number of 0 or less takes the file's next number; a positive one is used as given. The row
// is a copy, so the caller's keeps its 0 and can serve for the row's next record.
int ArquivoRemessaTexto::grava(const LayoutRegistro& layout, LinhaRegistro linha)
{
    if (linha.numero <= 0) linha.numero = proximoNumero();
    return gravaTexto(layout.monta(linha), layout.nome());
}

int ArquivoRemessaTexto::gravaTexto(const QString& registro, const QString& descricao)
{
    if (concluido_) throw platform::Error(QStringLiteral("Arquivo de remessa já concluído"));
    // The width is counted in characters, before conversion to ANSI and without the line ending
    // added below.
    if (std::find(larguras_.begin(), larguras_.end(), registro.size()) == larguras_.end()) {
        QStringList pedidas;
        for (int l : larguras_) pedidas << QString::number(l);
        throw RemessaRecusada(QStringLiteral("O registro %1 (número %2) tem %3 posições; o arquivo pede %4.")
                                  .arg(descricao).arg(registros_ + 1).arg(registro.size()).arg(pedidas.join(QStringLiteral(" ou "))));
    }
    QByteArray bytes = platform::toAnsi(registro);
    bytes += "\r\n";
    if (temporario_->write(bytes) != bytes.size())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    // Counted only after a full write, so a refused record uses up no number. The result is the
    // number of records written, this one included.
    return ++registros_;
}

// A second call does nothing. After a successful call gravaTexto refuses further records.
void ArquivoRemessaTexto::conclui()
{
    if (concluido_) return;
    // Forces buffered bytes out while a failure can still be reported; otherwise an incomplete
    // file could be renamed into place.
    if (!temporario_->flush())
        throw platform::Error(QStringLiteral("Falha ao gravar o arquivo de remessa %1: %2").arg(caminho_, temporario_->errorString()));
    temporario_->close();
    // rename(2) replaces an older file of the same name in one step.
    if (std::rename(QFile::encodeName(temporario_->fileName()).constData(), QFile::encodeName(caminho_).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo de remessa %1").arg(caminho_));
    // Set only once the rename succeeded, so after a failed one the destructor still removes the
    // temporary.
    concluido_ = true;
}

} // namespace tulva::cob
