// The category's exit of the entry-note detail window as a function from data to data.
#include "entry_notes/detail/RegraCategoriaDetalhe.h"

#include "platform/Field.h"
#include "platform/Numbers.h"

#include <initializer_list>

namespace tulva::entry_notes::detail {

namespace {

using namespace Qt::StringLiterals;

// A flag or code of a row as a whole number: Null and a text that is no number read as 0.
int inteiro(const QVariant& v) { return static_cast<int>(platform::valueOrZero(v)); }

// The transport fields of the lower tab, which a freight category without the tab hides.
const char* const kCamposTransporte[] = {"Label18", "DBEdit14", "DBEdit15", "DBEdit13", "Label16", "b_transportadora",
                                         "Label20", "b_modalidade", "DBText18", "DBText19", "DBEdit17"};
const char* const kColunasQuantidade[] = {"RecepcaoFisicaDBQtdeNota", "RecepcaoFisicaDBQtdeRecepcao", "RecepcaoFisicaDBQtdeCompl",
                                          "RecepcaoFisicaDBQtdeDev", "RecepcaoFisicaDBDifQtde"};
const char* const kColunasPeso[] = {"RecepcaoFisicaDBPesoNota", "RecepcaoFisicaDBPesoRecepcao", "RecepcaoFisicaDBPesoCompl",
                                    "RecepcaoFisicaDBPesoDev", "RecepcaoFisicaDBDifPeso"};

} // namespace

FlagsEstoqueCategoria EstoqueCategoria(const QVariantMap& regras, const QString& calculoFaturamento)
{
    const auto flag = [&regras](const char* c) { return inteiro(regras.value(QString::fromLatin1(c))); };
    FlagsEstoqueCategoria f;
    f.Estoque = flag("ESTOQUE");
    f.vInformarQtdeAuxMovEstoque = calculoFaturamento == u"METODO_M" ? flag("INFORMAR_QTDE_AUX_MOV_ESTOQUE") : 0;
    f.solicitarBoletimOcorrencia = flag("SOLICITAR_BOLETIM_OCORRENCIA");
    return f;
}

SaidaCategoria RegraCategoria(const EntradaCategoria& e)
{
    SaidaCategoria s;
    CamposCategoria& f = s.campos;
    f.obriga_ordem_compra = e.obrigaOrdemCompra;
    f.contrato_despesa = e.contratoDespesa;
    const auto r = [&e](const char* c) { return e.regras ? e.regras->value(QString::fromLatin1(c)) : QVariant(); };
    const auto flag = [&r](const char* c) { return inteiro(r(c)); };
    const auto p = [&e](const char* c) { return e.parametros.value(QString::fromLatin1(c)); };
    // What the note holds, with what this exit already wrote over it.
    const auto nota = [&e, &s](const char* c) {
        const QString k = QString::fromLatin1(c);
        return s.escritas.contains(k) ? s.escritas.value(k) : e.nota.value(k);
    };
    const auto escreve = [&s](const char* c, const QVariant& v) { s.escritas.insert(QString::fromLatin1(c), v); };
    const auto mostra = [&s](const char* c, bool v) { s.visiveis.insert(QString::fromLatin1(c), v); };
    const auto habilita = [&s](const char* c, bool v) { s.habilitados.insert(QString::fromLatin1(c), v); };

    // Step 1: the three flags, read also while the note is only browsed.
    if (e.regras) {
        f.v_atualiza_boletim = flag("IMPRIME_NOTA_DEVOLUCAO") == 0;
        f.NFE_transferenciaICMS = flag("NOTA_TRANSFERENCIA_ICMS");
        f.NFeEstorno = flag("NFE_ESTORNO");
    }
    // Step 2.
    if (!e.editando) return s;
    s.aplicou = true;
    mostra("tsDocumentosRelacionados", false);
    // Step 3: the name only of an active category open to the user; its rules apply regardless.
    if (e.pedeNome) {
        escreve("NOME_CATEGORIA", e.nome ? e.nome->value(u"DESCRICAO"_s) : QVariant(QString()));
        escreve("CATEGORIA_NOTA_COMPLEMENTO", e.nome ? e.nome->value(u"NOTA_COMPLEMENTO"_s) : QVariant());
    }
    // Step 4.
    const FlagsEstoqueCategoria estoque = EstoqueCategoria(e.regras.value_or(QVariantMap()), e.calculoFaturamento);
    f.vInformarQtdeAuxMovEstoque = estoque.vInformarQtdeAuxMovEstoque;

    const int nfeEstorno = f.NFeEstorno.value_or(0);
    if (e.regras) {
        s.possuiRegras = true;
        // Step 5.1.
        f.vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL");
        f.utiliza_registroc100 = flag("EFD_REGISTROC100");
        f.vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
        f.vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
        f.utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA");
        f.valida_comissao = flag("VALIDA_COMISSAO") == 1;
        f.valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
        f.valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
        f.solicitarBoletimOcorrencia = estoque.solicitarBoletimOcorrencia;
        const bool frete = flag("FRETE") == 1;
        // Step 5.2.
        if (e.inserindo) {
            escreve("EH_FRETE", r("FRETE"));
            escreve("CREDITO_CIAP", r("CREDITO_CIAP"));
            escreve("EXIGE_OS_MNT_APLICACAO_DIRETA", r("EXIGE_OS_MNT_APLICACAO_DIRETA"));
        }
        escreve("IMPRIME_NOTA", r("IMPRIME_NOTA_DEVOLUCAO"));
        // Step 5.3.
        if (e.inserindo) {
            escreve("CODIGO_MODELO_DOCUMENTO", r("CODIGO_MODELO_DOCUMENTO"));
            escreve("DESCRICAO_MODELO_DOCUMENTO", r("DESCRICAO_MODELO_DOCUMENTO"));
            escreve("ID_MODELO_DOCUMENTO_EFD", r("ID_MODELO_DOCUMENTO_EFD"));
            escreve("SERIE", r("SERIE_PADRAO"));
            f.v_codigo_modelo_documento_old = r("CODIGO_MODELO_DOCUMENTO").toString();
        }
        // Step 5.4.
        s.exibeChaveAcesso = true;
        f.v_credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
        // Step 5.5: the rural producer's own species and series.
        const auto produtorRural = [&] {
            if (f.vNFE_Produtor_Rural != 1) return;
            escreve("ESPECIE", p("ESPECIE_NFE_ENT_PRODUTOR_RURAL"));
            escreve("SERIE", p("SERIE_NFE_ENT_PRODUTOR_RURAL"));
        };
        produtorRural();

        // Step 6: a category of ICMS asset credit carries no product values.
        const char* const valores[] = {"DBEdit7", "DBEdit8", "DBEdit9", "DBEdit29", "DBEdit10"};
        const char* const parcelas[] = {"b_add_vencimento", "b_modifica_vencimento", "b_exclui_vencimento",
                                        "Adiciona2", "Modifica2", "Exclui2"};
        const bool semValores = flag("CREDITO_ICMS_ATIVO_PERMANENTE") == 1;
        for (const char* c : valores) habilita(c, !semValores);
        if (semValores)
            for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
                escreve(c, 0);
        if (semValores || f.v_credito_icms_ativo_permanente == 0)
            for (const char* c : parcelas) habilita(c, !semValores);

        // Step 7.
        mostra("PnRecepcao", flag("SOLICITA_NUMERO_RECEPCAO") == 1);
        f.Estoque = estoque.Estoque;
        mostra("TabSheetFrete", false);
        mostra("Label63", frete);
        mostra("DBLookupComboBox1", frete);
        if (frete) {
            mostra("pnDistribuicaoFinanceiraTopo", true);
        } else {
            escreve("UF_DESTINO", QVariant());
        }
        s.abreUF = frete;
        const bool livro = flag("LIVRO_FISCAL") == 1, debito = flag("CONTA_DEBITO") == 1;
        mostra("TabSheetImpostos", livro || debito);
        if (livro || debito) {
            mostra("GrIcmsIpi", livro || flag("INCLUIR_ESC_PIS_COFINS") == 1);
            mostra("GrOutrosImpostos", debito);
        }
        mostra("TabSheetEquipamento", flag("INFORMAR_EQUIPAMENTO_ITEM") == 1);
        mostra("TabInvoice", flag("UTILIZA_INVOICE") == 1);

        // Step 8: the linked-document group. Every branch decides the contract group and its
        // flag: left from an earlier category they made the save ask a bulletin note for its
        // contract's dates.
        const bool contrato = flag("CONTRATO_DESPESA") == 1;
        if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
            mostra("GroupBox6", true);
            mostra("GroupBox1", false);
            mostra("gbOrdemAbastecimento", false);
            mostra("grbContratoDespesas", false);
            f.solicita_boletim_ocorrencia = 1;
            f.exige_ordem_abastecimento = 0;
            f.contrato_despesa = 0;
            mostra("GRB_RegraFinanceira", e.novaDevolucaoFinanceiraAtiva);
        } else if (flag("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
            for (const char* c : {"GroupBox6", "GRB_RegraFinanceira", "GroupBox1", "grbContratoDespesas"}) mostra(c, false);
            mostra("gbOrdemAbastecimento", true);
            f.solicita_boletim_ocorrencia = 0;
            f.exige_ordem_abastecimento = 1;
            f.contrato_despesa = 0;
        } else if (contrato) {
            mostra("grbContratoDespesas", true);
            for (const char* c : {"GroupBox1", "GroupBox6", "GRB_RegraFinanceira", "gbOrdemAbastecimento", "gbCartaFrete",
                                  "groupOrdemCompraAnimais"})
                mostra(c, false);
            f.solicita_boletim_ocorrencia = 0;
            f.exige_ordem_abastecimento = 0;
            f.contrato_despesa = 1;
        } else {
            for (const char* c : {"grbContratoDespesas", "GroupBox6", "GRB_RegraFinanceira", "gbOrdemAbastecimento"})
                mostra(c, false);
            mostra("GroupBox1", true);
            f.solicita_boletim_ocorrencia = f.exige_ordem_abastecimento = f.contrato_despesa = 0;
        }
        if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
            for (const char* c : {"GroupBox6", "GRB_RegraFinanceira", "GroupBox1"}) mostra(c, false);
            f.solicita_boletim_ocorrencia = 0;
            mostra("groupOrdemCompraAnimais", true);
        } else {
            mostra("groupOrdemCompraAnimais", false);
        }

        // Step 9.
        mostra("tbsContabil", e.utilizaObjetoCustoEntrada == 1);
        const QString modelo = nota("CODIGO_MODELO_DOCUMENTO").toString().trimmed();
        const bool modeloTransporte = modelo == u"57" || modelo == u"63" || modelo == u"67";
        const bool semTransporte = flag("REGISTRO_88_GRF") != 1 && flag("IMPORTACAO") != 1 && flag("NFE_ESTORNO") != 1
                                   && !modeloTransporte && nfeEstorno != 1;
        mostra("tbsTransporte", !semTransporte);
        if (semTransporte) {
            s.mascaraPlaca = QString();
            mostra("PnlQuantVol", false);
        } else {
            s.mascaraPlaca = QString::fromLatin1(kMascaraPlaca);
            if (flag("IMPORTACAO") == 1 || nfeEstorno == 1) mostra("PnlQuantVol", true);
        }
        if (!frete || !semTransporte) {
            if (!semTransporte) {
                s.abreModalidadeFrete = true;
                for (const char* c : kCamposTransporte) mostra(c, true);
            }
        }
        if (frete && semTransporte) {
            mostra("PnlTransporte", true);
            s.abreModalidadeFrete = true;
            for (const char* c : kCamposTransporte) mostra(c, false);
        }

        // Step 10: a return note's participant is the customer.
        const bool devolucao = flag("DEVOLUCAO") == 1;
        s.participanteCliente = devolucao;
        s.legendas.insert(u"Label1"_s, devolucao ? u"Cliente"_s : u"Fornecedor"_s);
        escreve(devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE", QVariant());
        if (devolucao && e.inserindo && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
            if (inteiro(p("CONTROLA_NUMERACAO_NOTA")) != 1 && nota("SITUACAO").toString() != u"F") {
                const QVariantMap& m = e.especieSerie;
                if (!platform::isNull(m.value(u"SERIE_PADRAO"_s))) escreve("SERIE", m.value(u"SERIE_PADRAO"_s));
                escreve("ESPECIE", m.value(u"ESPECIE_PADRAO"_s));
                if (!platform::isNull(m.value(u"FORMATO_SERIE"_s))) escreve("SERIE", m.value(u"SERIE_FORMATADA"_s));
                produtorRural();
            } else if (inteiro(p("CONTROLA_NUMERACAO_NOTA")) == 1) {
                escreve("SERIE", p("SERIE_MATERIA_PRIMA"));
                escreve("ESPECIE", p("ESPECIE_MATERIA_PRIMA"));
                // A number already typed is kept.
                if (platform::isNull(nota("NOTA_ENTRADA")))
                    s.numero = NumeroCategoria{NumeroCategoria::Fonte::MaiorNumero, QString(),
                                               p("ESPECIE_MATERIA_PRIMA").toString(), p("SERIE_MATERIA_PRIMA").toString()};
            }
        }

        // Step 11: the complemented note's fields, emptied while hidden.
        const bool complemento = flag("NOTA_COMPLEMENTO") == 1;
        for (const char* c : {"LblNFOrigem", "dbNFOrigem", "b_NF_Origem", "LblSerieComplemento", "dbSerieOrigem"})
            mostra(c, complemento);
        if (!complemento) {
            escreve("NOTA_COMPLEMENTO", QVariant());
            escreve("SERIE_COMPLEMENTO", QVariant());
        }

        // Steps 12 and 13: the company's own number, or the identity typed.
        const char* const identidade[] = {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit25", "DBEdit30"};
        if (e.utilizaNfe == 1 && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
            if (e.inserindo) {
                QString tipo = devolucao ? u"DS"_s : u"NE"_s;
                if (f.vNFE_Produtor_Rural == 1) tipo = u"NEP"_s;
                const QVariant serie = devolucao ? p("SERIE_DEVOLUCAO_SAIDA") : p("SERIE_MATERIA_PRIMA");
                const QVariant especie = devolucao ? p("ESPECIE_DEVOLUCAO_SAIDA") : p("ESPECIE_MATERIA_PRIMA");
                escreve("SERIE", serie);
                escreve("ESPECIE", especie);
                s.numero = NumeroCategoria{NumeroCategoria::Fonte::NFe, tipo, especie.toString(), serie.toString()};
                escreve("ORIGEM", u"D"_s);
            }
            for (const char* c : identidade) habilita(c, false);
        } else {
            if (e.inserindo) escreve("ORIGEM", u"M"_s);
            for (const char* c : identidade) habilita(c, true);
            if (nota("SITUACAO").toString() != u"F") {
                const QVariantMap& m = e.especieSerie;
                if (!platform::isNull(m.value(u"SERIE_PADRAO"_s))) escreve("SERIE", m.value(u"SERIE_PADRAO"_s));
                if (e.inserindo && !platform::isNull(m.value(u"ESPECIE_PADRAO"_s))) escreve("ESPECIE", m.value(u"ESPECIE_PADRAO"_s));
                if (!platform::isNull(m.value(u"FORMATO_SERIE"_s)) && !platform::isNull(m.value(u"SERIE_PADRAO"_s)))
                    escreve("SERIE", m.value(u"SERIE_FORMATADA"_s));
                produtorRural();
            }
        }

        // Step 14.
        mostra("tsDocumentosRelacionados", flag("RELACIONAR_DOCUMENTOS") == 1);
        const bool material = flag("POSSUI_RECEPCAO_MATERIAL") == 1;
        const bool recepcao = flag("POSSUI_RECEPCAO_FISICA") == 1 || flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1 || material;
        mostra("grpRecepcaoFisica", recepcao);
        if (recepcao) {
            for (const char* c : kColunasQuantidade) mostra(c, !material);
            for (const char* c : kColunasPeso) s.legendas.insert(QString::fromLatin1(c), material ? u"Quantidade"_s : u"Kg"_s);
        }
        f.v_nf_importacao_cat108 = flag("IMPORTACAO") == 1 && flag("PORTARIA_CAT108_2013") == 1;
    }

    // Step 15.
    if (e.regras && !platform::isNull(r("OBRIGATORIO_ORDEM_COMPRA"))) f.obriga_ordem_compra = flag("OBRIGATORIO_ORDEM_COMPRA");
    f.utiliza_workflow = e.utilizaWorkflow;
    mostra("panel_Solicitante", f.utiliza_workflow == 1 && f.obriga_ordem_compra == 0 && f.contrato_despesa == 0);
    // Step 16: the header's height follows the contract group.
    const bool grupoContrato = s.visiveis.value(u"grbContratoDespesas"_s, e.grupoContratoVisivel);
    s.alturaCabecalho = grupoContrato ? 320 : 220;
    if (e.regras) {
        if (f.valida_comissao) {
            mostra("PnlContaCorrente", true);
            mostra("Pnl_FechamentoComissaEntidade", false);
        } else if (f.valida_comissao_compra || f.valida_fechamento_frete_compra) {
            mostra("PnlContaCorrente", false);
            mostra("Pnl_FechamentoComissaEntidade", true);
            s.legendas.insert(u"Lb_ComissaoEntidade"_s,
                              f.valida_comissao_compra ? u"Fechamento Comissão Compra"_s : u"Fechamento Frete Compra"_s);
        } else {
            mostra("PnlContaCorrente", false);
            mostra("Pnl_FechamentoComissaEntidade", false);
        }
    }
    // Step 17.
    const bool boletim = (e.regras ? f.solicita_boletim_ocorrencia : e.solicitaBoletim) == 1;
    habilita("SpeedButton8", boletim);
    habilita("SpeedButton9", boletim);
    // Step 18: a new NF-e is of species "NFe" whatever was proposed.
    if (nota("CODIGO_MODELO_DOCUMENTO").toString().trimmed() == u"55" && e.inserindo) escreve("ESPECIE", u"NFe"_s);
    s.chamaFinais = true;
    return s;
}

} // namespace tulva::entry_notes::detail
