// The configured barcode layout: its pieces, the boleto-field grid and the split of a typed code.
#include "payables/modality/LeiauteBoleto.h"

#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Numbers.h"

#include <QHash>

#include <cmath>

namespace tulva::payables::modality {

namespace {

const QString kValorDocumento = QStringLiteral("VALOR_DOCUMENTO");
const QString kMascara = QStringLiteral("0.##");

bool edicao(const platform::Dataset& d)
{
    return d.editing();
}

} // namespace

std::vector<PecaLeiaute> LeLeiauteBoleto(platform::Connection& banco, const QVariant& idTipoCodBar, TipoLeiaute tipo)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
SELECT ordem, descricao, nome_campo, posicao, tamanho
  FROM tulva_fin.v_config_boleto
 WHERE coalesce(id_tipo_codbar, 0) = :tipo_codbar AND tipo = :tipo
 ORDER BY ordem)"),
                                          {{QStringLiteral("tipo_codbar"), idTipoCodBar},
                                           {QStringLiteral("tipo"), int(tipo)}});
    std::vector<PecaLeiaute> pecas;
    pecas.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i)
        pecas.push_back({r.value(i, 0).toInt(), r.value(i, 1).toString(), r.value(i, 2).toString().trimmed().toUpper(),
                         r.value(i, 3).toInt(), r.value(i, 4).toInt()});
    return pecas;
}

std::optional<TipoCampo> TipoCampoDe(const platform::Dataset& linha, const QString& coluna)
{
    const platform::Field* f = linha.findField(coluna);
    if (!f) return std::nullopt;
    switch (f->type()) {
    case platform::FieldType::Float: case platform::FieldType::Numeric: case platform::FieldType::Currency:
        return TipoCampo::Flutuante;
    case platform::FieldType::Integer: case platform::FieldType::LargeInt:
        return TipoCampo::Inteiro;
    default:
        return TipoCampo::Texto;
    }
}

QString ValorCampoGrid(const platform::Dataset& linha, const QString& coluna)
{
    const std::optional<TipoCampo> tipo = TipoCampoDe(linha, coluna);
    if (!tipo) return QStringLiteral(" ");
    const platform::Field& f = linha.field(coluna);
    if (*tipo == TipoCampo::Flutuante) return platform::formatFloat(kMascara, platform::valueOrZero(f.value()));
    const QString texto = f.asString();
    return texto.isEmpty() ? QStringLiteral(" ") : texto;
}

std::vector<CampoGrid> CamposGridBoleto(const std::vector<PecaLeiaute>& leiaute, const platform::Dataset& linha)
{
    std::vector<CampoGrid> campos;
    QSet<QPair<QString, QString>> vistos;
    for (const PecaLeiaute& p : leiaute) {
        if (vistos.contains({p.descricao, p.nomeCampo})) continue;
        vistos.insert({p.descricao, p.nomeCampo});
        campos.push_back({p.descricao, ValorCampoGrid(linha, p.nomeCampo), p.nomeCampo});
    }
    return campos;
}

void DefineGridBoleto(platform::MemDataset& grid)
{
    grid.addField(QStringLiteral("DESCRICAO_CAMPO"), platform::FieldType::String, 200);
    grid.addField(QStringLiteral("VALOR_CAMPO"), platform::FieldType::String, 200);
    grid.addField(QStringLiteral("NOME_CAMPO"), platform::FieldType::String, 100);
}

void PreencheGridBoleto(platform::MemDataset& grid, const std::vector<CampoGrid>& campos)
{
    grid.close();
    if (campos.empty()) return;
    grid.open();
    grid.emptyTable();
    for (const CampoGrid& c : campos) {
        grid.append();
        grid.field(QStringLiteral("DESCRICAO_CAMPO")).setValue(c.descricao);
        grid.field(QStringLiteral("VALOR_CAMPO")).setValue(c.valor);
        grid.field(QStringLiteral("NOME_CAMPO")).setValue(c.nomeCampo);
        grid.post();
    }
    grid.first();
}

void SetaValorCampoBoleto(const platform::Dataset& grid, platform::Dataset& linha, bool todosCampos)
{
    if (!edicao(linha) || !grid.active() || grid.recordCount() == 0) return;
    const auto copia = [&](int indice) {
        const QString coluna = grid.valueAt(indice, grid.field(QStringLiteral("NOME_CAMPO"))).toString().trimmed();
        if (coluna.isEmpty()) return;
        // The blank the grid shows for an empty column goes back as an empty column, not as a blank.
        const QString valor = grid.valueAt(indice, grid.field(QStringLiteral("VALOR_CAMPO"))).toString();
        if (valor.trimmed().isEmpty()) linha.field(coluna).setValue(QVariant());
        else linha.field(coluna).setAsString(valor);
    };
    if (!todosCampos) {
        copia(grid.recNo() - 1);
        return;
    }
    for (int i = 0; i < grid.recordCount(); ++i) copia(i);
}

DivisaoCodigo DivideCodigoBarra(const QString& codigo, const std::vector<PecaLeiaute>& leiaute,
                                const std::function<std::optional<TipoCampo>(const QString&)>& tipos)
{
    DivisaoCodigo d;
    if (leiaute.empty()) return d;
    int ultima = 0;
    for (const PecaLeiaute& p : leiaute) ultima = std::max(ultima, p.posicao + p.tamanho - 1);
    if (codigo.size() < ultima) {
        d.recusa = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
                                  "banco!\nExistem campos parametrizados que vão até a posição %1 e o código de barras informado "
                                  "possui apenas %2 posições.")
                       .arg(ultima)
                       .arg(codigo.size());
        return d;
    }
    const auto invalido = [&d](const QString& coluna, const QString& texto) {
        d.recusa = QStringLiteral("O código informado não pôde ser lido: \"%1\" não é um valor válido para o campo %2.")
                       .arg(texto, coluna);
        d.escritas.clear();
        return d;
    };
    // Every column of the layout starts empty; each piece goes to its column in ORDEM order.
    QStringList colunas;
    QHash<QString, QVariant> valores;
    for (const PecaLeiaute& p : leiaute) {
        const std::optional<TipoCampo> tipo = tipos(p.nomeCampo);
        if (!tipo) {
            d.recusa = QStringLiteral("O campo %1 parametrizado no leiaute do banco não existe na modalidade de pagamento.")
                           .arg(p.nomeCampo);
            d.escritas.clear();
            return d;
        }
        if (!colunas.contains(p.nomeCampo)) colunas.append(p.nomeCampo);
        const QString peca = codigo.mid(p.posicao - 1, p.tamanho);
        const QVariant atual = valores.value(p.nomeCampo);
        const bool vazio = !atual.isValid() || atual.toString().isEmpty();
        QString texto;
        if (vazio && p.nomeCampo == kValorDocumento) {
            // The value's piece holds cents.
            const std::optional<double> centavos = platform::parseNumber(peca);
            if (!centavos || !std::isfinite(*centavos)) return invalido(p.nomeCampo, peca);
            valores.insert(p.nomeCampo, *centavos / 100.0);
            continue;
        }
        if (vazio) texto = peca;
        else if (*tipo == TipoCampo::Flutuante) texto = platform::formatFloat(kMascara, atual.toDouble()) + peca;
        else texto = atual.toString() + peca;
        // A numeric column must read what it is given: the row takes it as the field would.
        if (*tipo == TipoCampo::Flutuante) {
            const std::optional<double> n = platform::parseDecimal(texto);
            if (!texto.trimmed().isEmpty() && !n) return invalido(p.nomeCampo, texto);
            valores.insert(p.nomeCampo, texto.trimmed().isEmpty() ? QVariant() : QVariant(*n));
        } else if (*tipo == TipoCampo::Inteiro) {
            bool ok = false;
            const qlonglong n = texto.trimmed().toLongLong(&ok);
            if (!texto.trimmed().isEmpty() && !ok) return invalido(p.nomeCampo, texto);
            valores.insert(p.nomeCampo, texto.trimmed().isEmpty() ? QVariant() : QVariant(n));
        } else {
            valores.insert(p.nomeCampo, texto);
        }
    }
    for (const QString& c : colunas) d.escritas.push_back({c, valores.value(c)});
    return d;
}

void AplicaEscritasLinha(platform::Dataset& linha, const std::vector<Escrita>& escritas)
{
    for (const Escrita& e : escritas) linha.field(e.coluna).setValue(e.valor);
}

} // namespace tulva::payables::modality
