// The record builder: a layout table of fields filled from a row, checked once for positions and widths.
#include "bank_files/LayoutRegistro.h"

#include "platform/Accents.h"
#include "platform/Dataset.h"
#include "platform/Field.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace tulva::bank_files {

LinhaRegistro LinhaRegistro::DoDataset(const platform::Dataset& dados, int numero, int linhaDados)
{
    LinhaRegistro linha;
    linha.coluna = [&dados](const QString& nome) {
        const platform::Field& campo = dados.field(nome);
        return campo.isNull() ? QString() : campo.asString();
    };
    linha.numero = numero;
    linha.linhaDados = linhaDados;
    if (linhaDados > 0)
        if (const platform::Field* titulo = dados.findField(QStringLiteral("NUMERO_TITULO")); titulo && !titulo->isNull())
            linha.titulo = titulo->asString().trimmed();
    return linha;
}

LeitorLinhas::LeitorLinhas(const platform::Dataset& dados)
    : dados_(dados), titulo_(dados.findField(QStringLiteral("NUMERO_TITULO")))
{
}

const platform::Field& LeitorLinhas::campo(const QString& nome) const
{
    auto achado = campos_.constFind(nome);
    if (achado == campos_.cend()) achado = campos_.insert(nome, &dados_.field(nome));
    return **achado;
}

// A Null value reads as the empty text asString gives it.
QString LeitorLinhas::coluna(const QString& nome) const { return campo(nome).asString(); }

const platform::Field** LeitorLinhas::camposDoLayout(quint64 layout, std::size_t campos) const
{
    for (CamposLayout& l : layouts_)
        if (l.layout == layout) return l.campos.data();
    layouts_.push_back({layout, std::vector<const platform::Field*>(campos, nullptr)});
    return layouts_.back().campos.data();
}

LinhaRegistro LeitorLinhas::linha(int numero, int linhaDados) const
{
    LinhaRegistro linha;
    linha.coluna = Leitura{this};
    linha.numero = numero;
    linha.linhaDados = linhaDados;
    if (linhaDados > 0 && titulo_ && !titulo_->isNull()) linha.titulo = titulo_->asString().trimmed();
    return linha;
}

Valor Col(const QString& coluna, Trato trato)
{
    return {[coluna](const LinhaRegistro& l) { return l.coluna ? l.coluna(coluna) : QString(); }, trato, Valor::Origem::Coluna, coluna};
}
Valor Fixo(const QString& texto) { return {[texto](const LinhaRegistro&) { return texto; }, {}, Valor::Origem::Fixo, texto}; }
Valor Vazio() { return {[](const LinhaRegistro&) { return QString(); }, {}, Valor::Origem::Vazio}; }
Valor Sequencia() { return {[](const LinhaRegistro& l) { return QString::number(l.numero); }, {}, Valor::Origem::Sequencia}; }
Valor Calc(std::function<QString(const LinhaRegistro&)> calcula, Trato trato) { return {std::move(calcula), trato}; }

namespace {

bool SemTrato(const Trato& t)
{
    return !t.primeiros && !t.ultimos && !t.soDigitos && !t.semAcentos && !t.maiusculas && !t.semEspeciais;
}

} // namespace

Valor Se(std::function<bool(const LinhaRegistro&)> condicao, Valor sim, Valor nao)
{
    return {[condicao = std::move(condicao), sim = std::move(sim), nao = std::move(nao)](const LinhaRegistro& l) {
                const Valor& v = condicao(l) ? sim : nao;
                // A literal (the usual branch: "A" or "N") is taken as it stands.
                if (v.origem == Valor::Origem::Fixo || v.origem == Valor::Origem::Vazio) return v.texto;
                QString valor = v.calcula ? v.calcula(l) : QString();
                return SemTrato(v.trato) ? valor : AplicaTrato(valor, v.trato);
            },
            {}};
}

namespace {

// The treatment of AplicaTrato on a view of the value: the result views the value itself when
// the treatment changes no character, and is written into tratado only when it does (a record
// treats dozens of values, nearly all of which stay as they are).
QStringView trata(QStringView texto, const Trato& t, QString& tratado)
{
    if (t.primeiros > 0) texto = texto.left(t.primeiros);
    if (t.ultimos > 0) texto = texto.right(t.ultimos);
    bool emTratado = false;
    const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (t.soDigitos && !std::all_of(texto.begin(), texto.end(), digito)) {
        tratado.truncate(0);
        for (QChar c : texto)
            if (digito(c)) tratado.append(c);
        texto = tratado;
        emTratado = true;
    }
    if (!t.semAcentos && !t.maiusculas && !t.semEspeciais) return texto;
    // Accents go first, so "ç" becomes "C" (and stays a letter when signs are blanked); each step
    // changes one character for one.
    const auto troca = [&t](QChar c) {
        if (t.semAcentos) c = platform::SemAcento(c);
        if (t.maiusculas && c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
        if (t.semEspeciais && !((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) c = QChar(u' ');
        return c;
    };
    qsizetype i = 0;
    while (i < texto.size() && troca(texto[i]) == texto[i]) ++i;
    if (i == texto.size()) return texto;
    if (!emTratado) {
        tratado.truncate(0);
        tratado.append(texto);
    }
    QChar* c = tratado.data();
    for (; i < tratado.size(); ++i) c[i] = troca(c[i]);
    return tratado;
}

} // namespace

QString AplicaTrato(const QString& valor, const Trato& t)
{
    QString tratado;
    const QStringView texto = trata(valor, t, tratado);
    if (texto.data() == valor.constData() && texto.size() == valor.size()) return valor;
    return texto.toString();
}

QString SubstituiCaracteresEspeciais(const QString& texto) { return AplicaTrato(texto, kSemEspeciais); }

namespace {

// Blanks and control characters off both ends (as FormataCampo trims).
QStringView apara(QStringView texto)
{
    qsizetype i = 0, j = texto.size();
    while (i < j && texto[i].unicode() <= 32) ++i;
    while (j > i && texto[j - 1].unicode() <= 32) --j;
    return texto.mid(i, j - i);
}

} // namespace

namespace {

// C0 controls, DEL and C1 controls.
bool controle(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

// PreencheCampo appending to the record, with the field's description made only for a refusal:
// a record fills dozens of fields, and the description (positions, record, row, title) is text
// work no filled field needs.
template <typename Descricao>
void preenche(QString& registro, QStringView v, Forma forma, int largura, const Descricao& descricao)
{
    // No control character reaches a bank file: a CR LF in a payer's name would split the record
    // in two, and a tab or a form feed is nothing the bank reads. Each becomes a blank rather than
    // going: such a character stands between words (a name or an address typed on two lines),
    // which a blank keeps apart, and the value keeps its length, as every treatment of a value
    // changes one character for one. The field is filled afterwards, so its width holds anyway.
    QString semControle;
    if (std::any_of(v.begin(), v.end(), controle)) {
        semControle = v.toString();
        std::replace_if(semControle.begin(), semControle.end(), controle, QChar(u' '));
        v = semControle;
    }
    if (forma == Forma::ZerosAparado || forma == Forma::BrancosCortado || forma == Forma::BrancosAparado) v = apara(v);
    const bool zeros = forma == Forma::Zeros || forma == Forma::ZerosAparado;
    // The database formats amounts with a fixed picture and writes "#" in every place when the
    // amount is larger: a number that did not fit, never a value to send.
    if (zeros && v.contains(u'#'))
        throw ArquivoRecusado(QStringLiteral("O valor não cabe em %1 posições no campo %2 (a consulta o entregou como \"%3\").")
                                  .arg(largura).arg(descricao(), v.toString()));
    if (v.size() > largura) {
        if (forma == Forma::BrancosCortado) {
            registro.append(v.left(largura));
            return;
        }
        if (zeros)
            throw ArquivoRecusado(QStringLiteral("O valor \"%1\" não cabe em %2 posições no campo %3.")
                                      .arg(v.toString()).arg(largura).arg(descricao()));
        throw ArquivoRecusado(QStringLiteral("O texto \"%1\" passa de %2 posições no campo %3.")
                                  .arg(v.toString()).arg(largura).arg(descricao()));
    }
    if (v.size() < largura) {
        if (forma == Forma::Igual)
            throw ArquivoRecusado(QStringLiteral("O valor \"%1\" não tem as %2 posições do campo %3.")
                                      .arg(v.toString()).arg(largura).arg(descricao()));
        if (zeros) registro.resize(registro.size() + largura - v.size(), u'0');
        registro.append(v);
        if (!zeros) registro.resize(registro.size() + largura - v.size(), u' ');
        return;
    }
    registro.append(v);
}

// The next identity of a layout's fields.
quint64 novaIdentidade()
{
    static std::atomic<quint64> ultima{0};
    return ++ultima;
}

} // namespace

QString PreencheCampo(const QString& valor, Forma forma, int largura, const QString& descricao)
{
    QString campo;
    preenche(campo, valor, forma, largura, [&descricao] { return descricao; });
    return campo;
}

LayoutRegistro::LayoutRegistro(QString nome, std::initializer_list<Campo> campos)
    : LayoutRegistro(std::move(nome), std::vector<Campo>(campos))
{
}

LayoutRegistro::LayoutRegistro(QString nome, std::vector<Campo> campos)
    : nome_(std::move(nome)), campos_(std::move(campos)), identidade_(novaIdentidade())
{
    int esperado = 1;
    for (const Campo& c : campos_) {
        if (c.inicio != esperado || c.fim < c.inicio)
            throw std::logic_error(QStringLiteral("Registro %1: campo %2-%3 fora de sequência (esperada a posição %4)")
                                       .arg(nome_).arg(c.inicio).arg(c.fim).arg(esperado).toStdString());
        if (c.forma == Forma::Igual && c.valor.origem == Valor::Origem::Fixo && c.valor.texto.size() != c.fim - c.inicio + 1)
            throw std::logic_error(QStringLiteral("Registro %1: o literal \"%2\" não tem as %3 posições do campo %4-%5")
                                       .arg(nome_, c.valor.texto).arg(c.fim - c.inicio + 1).arg(c.inicio).arg(c.fim).toStdString());
        esperado = c.fim + 1;
    }
    largura_ = esperado - 1;
}

LayoutRegistro::LayoutRegistro(QString nome, const LayoutRegistro& base, std::initializer_list<Campo> mais)
    : LayoutRegistro(std::move(nome), [&] {
          std::vector<Campo> campos = base.campos_;
          campos.insert(campos.end(), mais);
          return campos;
      }())
{
}

LayoutRegistro LayoutRegistro::trocando(std::initializer_list<Campo> novos) const
{
    return trocando(std::vector<Campo>(novos));
}

LayoutRegistro LayoutRegistro::trocando(const std::vector<Campo>& novos) const
{
    std::vector<Campo> campos = campos_;
    for (auto grupo = novos.begin(); grupo != novos.end();) {
        auto fimGrupo = grupo + 1;
        while (fimGrupo != novos.end() && fimGrupo->inicio == (fimGrupo - 1)->fim + 1) ++fimGrupo;
        const int inicio = grupo->inicio, fim = (fimGrupo - 1)->fim;
        const auto primeiro = std::find_if(campos.begin(), campos.end(), [&](const Campo& c) { return c.inicio == inicio; });
        const auto ultimo = std::find_if(primeiro, campos.end(), [&](const Campo& c) { return c.fim == fim; });
        if (primeiro == campos.end() || ultimo == campos.end())
            throw std::logic_error(QStringLiteral("Registro %1: as posições %2-%3 não coincidem com os campos do registro")
                                       .arg(nome_).arg(inicio).arg(fim).toStdString());
        campos.insert(campos.erase(primeiro, ultimo + 1), grupo, fimGrupo);
        grupo = fimGrupo;
    }
    return LayoutRegistro(nome_, std::move(campos));
}

QString LayoutRegistro::monta(const LinhaRegistro& linha) const
{
    QString registro;
    monta(registro, linha);
    return registro;
}

void LayoutRegistro::monta(QString& registro, const LinhaRegistro& linha) const
{
    registro.truncate(0);
    registro.reserve(largura_);
    // The rows of a reader: each column's field is found once for this layout.
    const auto* leitura = linha.coluna.target<LeitorLinhas::Leitura>();
    const platform::Field** campos = leitura ? leitura->leitor->camposDoLayout(identidade_, campos_.size()) : nullptr;
    QString bruto;    // the value, when it is not a literal
    QString tratado;  // the value after a treatment that changed it
    char16_t numero[12];
    for (std::size_t n = 0; n < campos_.size(); ++n) {
        const Campo& c = campos_[n];
        const auto descricao = [&] {
            const QString posicoes = QStringLiteral("%1-%2").arg(c.inicio, 3, 10, QChar(u'0')).arg(c.fim, 3, 10, QChar(u'0'));
            const QString& nome = !c.nome.isEmpty() || c.valor.origem != Valor::Origem::Coluna ? c.nome : c.valor.texto;
            QString texto = nome.isEmpty() ? posicoes : QStringLiteral("%1 (%2)").arg(nome, posicoes);
            texto += QStringLiteral(" do registro %1").arg(nome_);
            if (linha.linhaDados > 0) texto += QStringLiteral(", linha %1 da remessa").arg(linha.linhaDados);
            if (linha.linhaDados > 0 && !linha.titulo.isEmpty()) texto += QStringLiteral(" (título %1)").arg(linha.titulo);
            return texto;
        };
        QStringView valor;
        switch (c.valor.origem) {
        case Valor::Origem::Coluna:
            if (campos) {
                if (!campos[n]) campos[n] = &leitura->leitor->campo(c.valor.texto);
                bruto = campos[n]->asString();
            } else {
                bruto = linha.coluna ? linha.coluna(c.valor.texto) : QString();
            }
            valor = bruto;
            break;
        case Valor::Origem::Fixo:
            valor = c.valor.texto;
            break;
        case Valor::Origem::Vazio:
            break;
        case Valor::Origem::Sequencia: {
            // QString::number's digits, without the string.
            char16_t* fim = numero + std::size(numero);
            char16_t* d = fim;
            long long resto = linha.numero < 0 ? -static_cast<long long>(linha.numero) : linha.numero;
            do {
                *--d = char16_t(u'0' + resto % 10);
                resto /= 10;
            } while (resto > 0);
            if (linha.numero < 0) *--d = u'-';
            valor = QStringView(d, fim);
            break;
        }
        case Valor::Origem::Calculo:
            bruto = c.valor.calcula ? c.valor.calcula(linha) : QString();
            valor = bruto;
            break;
        }
        preenche(registro, trata(valor, c.valor.trato, tratado), c.forma, c.fim - c.inicio + 1, descricao);
    }
}

} // namespace tulva::bank_files
