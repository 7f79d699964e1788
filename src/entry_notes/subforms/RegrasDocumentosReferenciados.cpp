// The referenced-documents row's check before its post, as data.
#include "entry_notes/subforms/RegrasDocumentosReferenciados.h"

#include "frame/ChaveAcesso.h"

#include <QtMath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

frame::Recusa Informa(const QString& texto, PaginaDocumento pagina, const QString& campo)
{
    return frame::Recusa{texto, NomePagina(pagina), campo, QMessageBox::Information, {}};
}

frame::Recusa Erro(const QString& texto, PaginaDocumento pagina, const QString& campo)
{
    return frame::Recusa{texto, NomePagina(pagina), campo, QMessageBox::Critical, {}};
}

qint64 Centavos(double v) { return qRound64(v * 100.0); }

// A money value as the general number format writes it: no thousands, the decimals it has.
QString Geral(double v) { return QString::number(double(Centavos(v)) / 100.0, 'g', 15).replace(u'.', u','); }

QString Total(double v) { return QString::number(double(Centavos(v)) / 100.0, 'f', 2).replace(u'.', u','); }

bool Vazio(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

std::optional<PaginaDocumento> PaginaDoTipo(const QString& tipo)
{
    if (tipo == u"NE"_s) return PaginaDocumento::NotaEntrada;
    if (tipo == u"NS"_s) return PaginaDocumento::NotaSaida;
    if (tipo == u"RG"_s) return PaginaDocumento::RecebimentoGado;
    if (tipo == u"NP"_s) return PaginaDocumento::NotaProdutor;
    if (tipo == u"CT"_s) return PaginaDocumento::CTe;
    return std::nullopt;
}

QString NomePagina(PaginaDocumento pagina)
{
    switch (pagina) {
    case PaginaDocumento::NotaEntrada: return u"ts_nota_entrada"_s;
    case PaginaDocumento::NotaSaida: return u"ts_nota_saida"_s;
    case PaginaDocumento::RecebimentoGado: return u"TabNFP"_s;
    case PaginaDocumento::NotaProdutor: return u"TabNP"_s;
    case PaginaDocumento::CTe: return u"TabCTe"_s;
    }
    return {};
}

QString EspeciePorModelo(std::optional<int> modelo)
{
    if (modelo == 5) return u"NFe"_s;
    if (modelo == 6) return u"NF"_s;
    if (modelo == 7) return u"GTA"_s;
    return u"NFP"_s;
}

bool SoRomaneio(const LinhaDocumento& l)
{
    return l.pagina == PaginaDocumento::NotaSaida && !Vazio(l.romaneio) && Vazio(l.numeroSaida);
}

bool PrecisaResolverNota(const LinhaDocumento& l)
{
    if (l.pagina == PaginaDocumento::NotaEntrada) return !l.notaEntradaEscolhida && !Vazio(l.numeroEntrada);
    if (l.pagina == PaginaDocumento::NotaSaida) return !SoRomaneio(l) && !l.notaSaidaEscolhida && !Vazio(l.numeroSaida);
    return false;
}

QString TextoVariasNotasRelacionadas(bool saida)
{
    return u"Existe mais de uma nota de "_s + (saida ? u"saída"_s : u"entrada"_s)
           + u" cadastrada com os parametros informados. "_s + u"\n"_s
           + u"Por favor, localize a nota desejada pelo botão de pesquisa!"_s;
}

QString TextoRomaneioInvalido()
{
    return u"O Romaneio informado não foi transportado pela transportadora informada na nota "_s + u"\r"_s
           + u"ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"_s;
}

ResultadoDocumento ChecaDocumento(const LinhaDocumento& l, const FatosDocumento& f)
{
    DocumentoCompleto d;
    d.notaEntrada = l.notaEntrada;
    d.tipo = l.tipo;
    const auto resolvida = [&](const std::optional<qlonglong>& escolhida) -> std::optional<qlonglong> {
        if (escolhida) return escolhida;
        return f.notaResolvida;
    };

    if (l.pagina == PaginaDocumento::CTe && Vazio(l.numeroCTe))
        return Informa(u"Operação não permitida! CTe não informado!"_s, l.pagina, u"edtNumeroCTe"_s);

    if (l.pagina == PaginaDocumento::NotaEntrada) {
        if (Vazio(l.numeroEntrada) && !l.notaEntradaEscolhida)
            return Informa(u"Operação não permitida! Uma nota de entrada deve ser informada!"_s, l.pagina,
                           u"edt_numero_nota_ne"_s);
        const std::optional<qlonglong> nota = resolvida(l.notaEntradaEscolhida);
        if (!nota || *nota == -1) return std::monostate{};
        // Checked on edit as well, the row itself excluded by the look-up, so that an edited row
        // cannot duplicate another relation of the note.
        if (f.jaRelacionada) return Informa(u"Documento já relacionado!"_s, l.pagina, u"edt_numero_nota_ne"_s);
        d.tipo = u"E"_s;
        d.notaEntradaRelacionada = *nota;
        d.notaSaidaRelacionada = std::nullopt;
    } else if (l.pagina == PaginaDocumento::NotaSaida) {
        if (Vazio(l.romaneio) && Vazio(l.numeroSaida))
            return Informa(u"Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"_s, l.pagina,
                           u"edt_romaneio_ns"_s);
        if (SoRomaneio(l)) {
            if (f.notasRomaneio.empty())
                return Informa(u"Não existem notas disponíveis para o romaneio informado!"_s, l.pagina, u"edt_romaneio_ns"_s);
            for (const NotaRomaneio& n : f.notasRomaneio)
                d.romaneio.push_back({n.notaSaida, n.romaneioMestre && n.transbordo ? *n.romaneioMestre : n.romaneio});
            d.tipo = u"S"_s;
            d.descartaLinha = true;
        } else {
            const std::optional<qlonglong> nota = resolvida(l.notaSaidaEscolhida);
            if (!nota || *nota == -1) return std::monostate{};
            if (f.jaRelacionada) return Informa(u"Documento já relacionado!"_s, l.pagina, u"edt_numero_nota_ns"_s);
            d.tipo = u"S"_s;
            d.notaSaidaRelacionada = *nota;
            d.notaEntradaRelacionada = std::nullopt;
        }
    } else if (l.idNotaFiscalProdutor) {
        d.tipo = u"R"_s;
        d.notaEntradaRelacionada = std::nullopt;
        d.notaSaidaRelacionada = std::nullopt;
    }

    if (l.rateioManual) {
        if (Centavos(l.valorRateio) == 0)
            return Erro(u"Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
                        "obrigatório preencher o Valor de Rateio!"_s,
                        l.pagina, u"DBEditValorRateio"_s);
        const qint64 soma = Centavos(f.rateioOutrasLinhas) + Centavos(l.valorRateio);
        if (soma > Centavos(l.valorTotalNota))
            return Erro(u"Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ "_s + Geral(double(soma) / 100.0)
                            + u" ultrapassou o valor da nota Fiscal R$ "_s + Total(l.valorTotalNota) + u"! Por Favor Verifique!"_s,
                        l.pagina, u"DBEditValorRateio"_s);
    }

    if (l.tipoDocumentos != u"NP"_s) {
        d.limpaProdutor = true;
        return d;
    }
    const PaginaDocumento np = PaginaDocumento::NotaProdutor;
    if (!f.propriedadeDoPecuarista)
        return Informa(u"Propriedade Rural inválida para o Pecuarista informado ! "_s, np, u"DBEdit3"_s);
    if (!l.modelo) return Informa(u"O modelo do documento fiscal deve ser informado ! "_s, np, u"DBLookupComboBox1"_s);
    if (Vazio(l.especie)) return Informa(u"A Espécie deve ser informada ! "_s, np, u"DBComboBox1"_s);
    if (Vazio(l.numeroDocumento)) return Informa(u"O número do documento fiscal deve ser informado ! "_s, np, u"DBEdit1"_s);
    if (Vazio(l.serie)) return Informa(u"A Série deve ser informada ! "_s, np, u"DBEdit8"_s);
    if (!l.codigoEntidade) return Informa(u"O Pecuarista deve ser informado ! "_s, np, u"DBEdit2"_s);
    if (!l.idPropriedade) return Informa(u"A Propriedade Rural deve ser informada ! "_s, np, u"DBEdit3"_s);
    if (!l.dataEmissao) return Informa(u"A Data de Emissão deve ser informada ! "_s, np, u"AdrockDBDateTimeEdit2"_s);
    if (l.especie == u"NFe"_s) {
        if (Vazio(l.chaveAcesso))
            return Informa(u"A chave de acesso deve ser informada quando espécie for NFe! "_s, np, u"DBEdit10ChaveAcesso"_s);
        const QString parte = l.chaveAcesso.mid(6, 14);
        if (parte != f.documentoPropriedade)
            return Erro(u"O CNPJ "_s + parte + u" informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade "_s
                            + f.documentoPropriedade + u" !"_s,
                        np, u"DBEdit10ChaveAcesso"_s);
        frame::DadosChaveAcesso dados;
        dados.codigoUf = f.codigoUfPropriedade;
        dados.cnpjCpf = f.documentoPropriedade;
        dados.emissao = *l.dataEmissao;
        dados.modelo = 55;
        dados.serie = l.serie.trimmed().toInt();
        dados.numero = l.numeroDocumento.trimmed().toLongLong();
        const QString divergencia = frame::ValidaChaveAcesso(l.chaveAcesso, dados);
        if (!divergencia.isEmpty()) return Erro(divergencia, np, u"DBEdit10ChaveAcesso"_s);
    }
    return d;
}

const char* SqlParticipantesComNotas()
{
    return R"(
    SELECT /*PRG #1754*/ c.razao_social AS "Razão Social", c.cgc AS "CNPJ", c.codigo_cliente AS "Código"
      FROM tulva_fin.cliente c
     WHERE EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                    WHERE n.codigo_cliente = c.codigo_cliente AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1))
    UNION
    SELECT f.razao_social, f.cgc, f.codigo_fornecedor
      FROM tulva_mat.fornecedor f
     WHERE EXISTS (SELECT 1 FROM tulva_mat.nota_entrada n
                    WHERE n.codigo_fornecedor = f.codigo_fornecedor AND n.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)))";
}

} // namespace tulva::entry_notes::subforms
